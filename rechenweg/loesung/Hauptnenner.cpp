#include "rechenweg/loesung/Hauptnenner.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Primfaktoren.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {
namespace {

constexpr Gross MaxVielfache = 10;

Zeile hauptnennerZeile(Gross wert) {
    return {text("Hauptnenner"), zeichen(Zeichen::Gleich), zahl(wert)};
}

void mitVielfachen(Loesung& loesung, Gross groesser, Gross kleiner, Gross kgv) {
    std::string liste;
    for (Gross v = groesser; v <= kgv; v += groesser) {
        if (!liste.empty()) liste += ", ";
        liste += zahlAlsText(v);
    }
    schritt(loesung, Schrittart::Hauptnenner,
            {text(liste + " \xE2\x80\x94 " + zahlAlsText(kgv) + " ist auch durch " +
                  zahlAlsText(kleiner) + " teilbar")},
            "Vielfache von " + zahlAlsText(groesser));
}

void mitPrimfaktoren(Loesung& loesung, Gross a, Gross b) {
    const std::vector<Gross> fa = primfaktoren(a);
    const std::vector<Gross> fb = primfaktoren(b);
    for (const auto& [nenner, faktoren] : {std::pair{a, &fa}, std::pair{b, &fb}}) {
        Zeile zeile{zahl(nenner), zeichen(Zeichen::Gleich)};
        anhaengen(zeile, produktZeile(*faktoren));
        schritt(loesung, Schrittart::Hauptnenner, std::move(zeile),
                "Den Nenner in Primfaktoren zerlegen");
    }
    // Every prime as often as it stands in the denominator that has it most.
    std::map<Gross, int> anzahl;
    for (const auto* faktoren : {&fa, &fb}) {
        std::map<Gross, int> hier;
        for (const Gross p : *faktoren) ++hier[p];
        for (const auto& [p, n] : hier) anzahl[p] = std::max(anzahl[p], n);
    }
    std::vector<Gross> kgvFaktoren;
    Gross kgv = 1;
    for (const auto& [p, n] : anzahl) {
        for (int i = 0; i < n; ++i) {
            kgvFaktoren.push_back(p);
            kgv *= p;
        }
    }
    Zeile zeile{text("kgV"), zeichen(Zeichen::Gleich)};
    anhaengen(zeile, produktZeile(kgvFaktoren));
    if (kgvFaktoren.size() > 1) anhaengen(zeile, {zeichen(Zeichen::Gleich), zahl(kgv)});
    schritt(loesung, Schrittart::Hauptnenner, std::move(zeile),
            "Jeder Primfaktor so oft, wie er in einem Nenner höchstens vorkommt");
}

}  // namespace

Gross hauptnennerSchritte(Loesung& loesung, Gross a, Gross b) {
    const Gross kgv = a / ggt(a, b) * b;
    const Gross groesser = std::max(a, b);
    const Gross kleiner = std::min(a, b);
    if (a == b) {
        schritt(loesung, Schrittart::Hauptnenner, hauptnennerZeile(a),
                "Die Nenner sind schon gleich");
    } else if (groesser % kleiner == 0) {
        schritt(loesung, Schrittart::Hauptnenner, hauptnennerZeile(groesser),
                zahlAlsText(groesser) + " ist ein Vielfaches von " + zahlAlsText(kleiner) +
                    ", also ist " + zahlAlsText(groesser) + " der Hauptnenner");
    } else if (kgv / groesser <= MaxVielfache) {
        mitVielfachen(loesung, groesser, kleiner, kgv);
    } else {
        mitPrimfaktoren(loesung, a, b);
    }
    return kgv;
}

}  // namespace Rechenweg
