#include "rechenweg/loesung/Gleichnamig.h"

#include <algorithm>
#include <functional>
#include <string>

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Hauptnenner.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace Rechenweg {

namespace {

// As many multiples of the largest denominator as the add panel writes.
constexpr Gross MaxVielfache = 10;

// The different denominators, the largest first.
std::vector<Gross> verschiedene(std::vector<Gross> nenner) {
    std::sort(nenner.begin(), nenner.end(), std::greater<>());
    nenner.erase(std::unique(nenner.begin(), nenner.end()), nenner.end());
    return nenner;
}

// "3, 4 und 6".
std::string aufgezaehlt(const std::vector<Gross>& zahlen) {
    std::string text;
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        if (i > 0) text += i + 1 == zahlen.size() ? " und " : ", ";
        text += zahlAlsText(zahlen[i]);
    }
    return text;
}

Zeile hauptnennerZeile(Gross wert) {
    return {text("Hauptnenner"), zeichen(Zeichen::Gleich), zahl(wert)};
}

}  // namespace

std::optional<Gross> hauptnennerBis(const std::vector<Gross>& nenner, Gross grenze) {
    Gross kgv = 1;
    for (const Gross n : nenner) {
        kgv = kgv / ggt(kgv, n) * n;
        if (kgv > grenze) return std::nullopt;
    }
    return kgv;
}

Gross hauptnennerAllerSchritte(Loesung& loesung, const std::vector<Gross>& nenner) {
    const std::vector<Gross> liste = verschiedene(nenner);
    if (liste.size() == 1) return hauptnennerSchritte(loesung, liste[0], liste[0]);
    if (liste.size() == 2) return hauptnennerSchritte(loesung, liste[0], liste[1]);
    const Gross groesster = liste.front();
    const std::vector<Gross> andere(liste.begin() + 1, liste.end());
    // Only called for a Hauptnenner that stays small.
    const Gross kgv = hauptnennerBis(liste, Gross{1} << 62).value();
    if (kgv == groesster) {
        schritt(loesung, Schrittart::Hauptnenner, hauptnennerZeile(kgv),
                zahlAlsText(kgv) + " ist ein Vielfaches von " + aufgezaehlt(andere) +
                    ", also ist " + zahlAlsText(kgv) + " der Hauptnenner");
        return kgv;
    }
    if (kgv / groesster <= MaxVielfache) {
        std::string vielfache;
        for (Gross v = groesster; v <= kgv; v += groesster) {
            if (!vielfache.empty()) vielfache += ", ";
            vielfache += zahlAlsText(v);
        }
        schritt(loesung, Schrittart::Hauptnenner,
                {text(vielfache + " \xE2\x80\x94 " + zahlAlsText(kgv) + " ist auch durch " +
                      aufgezaehlt(andere) + " teilbar")},
                "Vielfache von " + zahlAlsText(groesster));
        return kgv;
    }
    Gross hauptnenner = groesster;
    for (const Gross n : andere)
        if (hauptnenner % n != 0) hauptnenner = hauptnennerSchritte(loesung, hauptnenner, n);
    schritt(loesung, Schrittart::Hauptnenner, hauptnennerZeile(hauptnenner),
            "Der Hauptnenner aller Nenner, " + zahlAlsText(hauptnenner) + " ist durch " +
                aufgezaehlt(andere) + " teilbar");
    return hauptnenner;
}

std::vector<Bruch> erweitereAufHauptnenner(Loesung& loesung, const std::vector<Bruch>& brueche,
                                           Gross hauptnenner) {
    std::vector<Bruch> erweitert;
    for (std::size_t i = 0; i < brueche.size(); ++i) {
        const Bruch& b = brueche[i];
        const Gross k = hauptnenner / b.n;
        const Bruch neu{b.z * k, hauptnenner};
        erweitert.push_back(neu);
        // A fraction written again (5/3 beside 1 2/3 = 5/3) is expanded once.
        const auto gleich = [&b](const Bruch& a) { return a.z == b.z && a.n == b.n; };
        if (k == 1 ||
            std::any_of(brueche.begin(), brueche.begin() + static_cast<std::ptrdiff_t>(i), gleich))
            continue;
        const std::string name = zeileAlsText({bruch(b)});
        Zeile zahlZeile = rechnung(zahl(hauptnenner), Zeichen::Geteilt, zahl(b.n));
        anhaengen(zahlZeile, {zeichen(Zeichen::Gleich), zahl(k)});
        schritt(loesung, Schrittart::Erweiterungszahl, std::move(zahlZeile),
                "Erweiterungszahl von " + name + ", Hauptnenner durch Nenner");
        schritt(loesung, Schrittart::Gleichnamig,
                {bruch(b), zeichen(Zeichen::Gleich),
                 bruchterm(rechnung(zahl(b.z), Zeichen::Mal, zahl(k)),
                           rechnung(zahl(b.n), Zeichen::Mal, zahl(k))),
                 zeichen(Zeichen::Gleich), bruch(neu)},
                name + " mit " + zahlAlsText(k) + " auf den Hauptnenner erweitern");
    }
    return erweitert;
}

}  // namespace Rechenweg
