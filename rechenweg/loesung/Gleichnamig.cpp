#include "rechenweg/loesung/Gleichnamig.h"

#include <algorithm>
#include <string>

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Hauptnenner.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace Rechenweg {

namespace {

std::vector<Gross> verschiedene(const std::vector<Gross>& nenner) {
    std::vector<Gross> liste;
    for (const Gross n : nenner)
        if (std::find(liste.begin(), liste.end(), n) == liste.end()) liste.push_back(n);
    return liste;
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
    if (liste.size() == 1) return hauptnennerSchritte(loesung, liste.front(), liste.front());
    Gross hauptnenner = liste.front();
    for (std::size_t i = 1; i < liste.size(); ++i)
        hauptnenner = hauptnennerSchritte(loesung, hauptnenner, liste[i]);
    if (liste.size() > 2)
        schritt(loesung, Schrittart::Hauptnenner,
                {text("Hauptnenner"), zeichen(Zeichen::Gleich), zahl(hauptnenner)},
                "Der Hauptnenner aller Nenner");
    return hauptnenner;
}

std::vector<Bruch> erweitereAufHauptnenner(Loesung& loesung, const std::vector<Bruch>& brueche,
                                           Gross hauptnenner) {
    std::vector<Bruch> erweitert;
    for (const Bruch& b : brueche) {
        const Gross k = hauptnenner / b.n;
        const Bruch neu{b.z * k, hauptnenner};
        erweitert.push_back(neu);
        if (k == 1) continue;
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
