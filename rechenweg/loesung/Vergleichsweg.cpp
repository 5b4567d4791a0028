#include "rechenweg/loesung/Vergleichsweg.h"

#include <string>

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Gleichnamig.h"
#include "rechenweg/loesung/Hauptnenner.h"
#include "rechenweg/loesung/Wert.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace Rechenweg {

namespace {

Zeile vergleichszeile(Element a, int vergleich, Element b) {
    return {std::move(a), zeichen(vergleichszeichen(vergleich)), std::move(b)};
}

void entschieden(Loesung& loesung, Element a, int vergleich, Element b, std::string satz) {
    schritt(loesung, Schrittart::Vergleichen,
            vergleichszeile(std::move(a), vergleich, std::move(b)), std::move(satz));
}

std::string alsText(const Zahlform& zahl) { return zeileAlsText({alsElement(zahl)}); }

// The value in lowest terms as the school writes it: "2/3", "-3/2", "4".
std::string gekuerztText(const Zahlform& zahl) {
    const Wert w = wertVon(bruchVon(zahl)).value();
    return zeileAlsText({wert(Bruch{w.z, w.n})});
}

bool gleichGeschrieben(const Zahlform& a, const Zahlform& b) {
    return a.gemischt == b.gemischt && a.ganz == b.ganz && a.z == b.z && a.n == b.n;
}

Zahlform betragVon(Zahlform zahl) {
    if (zahl.gemischt)
        zahl.ganz = betrag(zahl.ganz);
    else
        zahl.z = betrag(zahl.z);
    return zahl;
}

bool istNull(const Zahlform& zahl) { return !zahl.gemischt && zahl.z == 0; }

// The whole parts can be read off: each fraction part is below 1.
bool ganzeSichtbar(const Zahlform& a, const Zahlform& b) {
    return (a.gemischt || b.gemischt) && a.z < a.n && b.z < b.n;
}

Gross ganzeVon(const Zahlform& zahl) { return zahl.gemischt ? zahl.ganz : 0; }

Zahlform bruchteil(const Zahlform& zahl) { return {false, 0, zahl.z, zahl.n}; }

bool zwischen(Bruch x, Bruch marke, Bruch y) {
    const auto kleiner = [](Bruch p, Bruch q) { return p.z * q.n < q.z * p.n; };
    return (kleiner(x, marke) && kleiner(marke, y)) || (kleiner(y, marke) && kleiner(marke, x));
}

// Both positive fractions with positive denominators.
int vergleicheBrueche(Loesung& loesung, Bruch x, Bruch y, int vergleich) {
    if (x.n == y.n) {
        entschieden(loesung, bruch(x), vergleich, bruch(y),
                    "Gleiche Nenner: der Bruch mit dem größeren Zähler ist größer");
        return vergleich;
    }
    if (x.z == y.z) {
        entschieden(loesung, bruch(x), vergleich, bruch(y),
                    "Gleiche Zähler: der Bruch mit dem kleineren Nenner ist größer");
        return vergleich;
    }
    for (const Bruch marke : {Bruch{1, 1}, Bruch{1, 2}}) {
        if (!zwischen(x, marke, y)) continue;
        const std::string name = zeileAlsText({wert(marke)});
        Zeile zeile = vergleichszeile(bruch(x), vergleich, wert(marke));
        anhaengen(zeile, {zeichen(vergleichszeichen(vergleich)), bruch(y)});
        schritt(loesung, Schrittart::Vergleichen, std::move(zeile),
                "Mit " + name + " vergleichen: ein Bruch ist kleiner als " + name +
                    ", der andere größer");
        return vergleich;
    }
    const Gross hauptnenner = hauptnennerSchritte(loesung, x.n, y.n);
    const std::vector<Bruch> erweitert = erweitereAufHauptnenner(loesung, {x, y}, hauptnenner);
    entschieden(loesung, bruch(erweitert[0]), vergleich, bruch(erweitert[1]),
                "Gleiche Nenner: der Bruch mit dem größeren Zähler ist größer");
    return vergleich;
}

}  // namespace

int entscheideMitSchritten(Loesung& loesung, const Zahlform& a, const Zahlform& b) {
    const int vergleich = vergleicheWerte(a, b);
    if (vergleich == 0) {
        entschieden(loesung, alsElement(a), 0, alsElement(b),
                    gleichGeschrieben(a, b) ? "Beide Zahlen sind gleich"
                                            : alsText(a) + " und " + alsText(b) +
                                                  " sind gleich: beide gekürzt " + gekuerztText(a));
        return 0;
    }
    if (istNegativ(a) != istNegativ(b)) {
        const bool nullDabei = istNull(istNegativ(a) ? b : a);
        entschieden(loesung, alsElement(a), vergleich, alsElement(b),
                    nullDabei ? "Eine negative Zahl ist kleiner als 0"
                              : "Eine negative Zahl ist kleiner als eine positive");
        return vergleich;
    }
    if (istNegativ(a)) {
        const Zahlform ba = betragVon(a);
        const Zahlform bb = betragVon(b);
        schritt(loesung, Schrittart::Vergleichen, {alsElement(ba), text("und"), alsElement(bb)},
                "Beide Zahlen sind negativ, zuerst ihre Beträge vergleichen");
        const int ohneVorzeichen = entscheideMitSchritten(loesung, ba, bb);
        entschieden(
            loesung, alsElement(a), vergleich, alsElement(b),
            "Bei negativen Zahlen dreht sich das Zeichen um, denn " +
                zeileAlsText(vergleichszeile(alsElement(ba), ohneVorzeichen, alsElement(bb))));
        return vergleich;
    }
    if (istNull(a) || istNull(b)) {
        entschieden(loesung, alsElement(a), vergleich, alsElement(b),
                    "0 ist kleiner als jede positive Zahl");
        return vergleich;
    }
    if (ganzeSichtbar(a, b)) {
        if (ganzeVon(a) != ganzeVon(b)) {
            entschieden(loesung, alsElement(a), vergleich, alsElement(b),
                        "Die Zahl mit mehr Ganzen ist größer");
            return vergleich;
        }
        schritt(loesung, Schrittart::Vergleichen,
                {alsElement(bruchteil(a)), text("und"), alsElement(bruchteil(b))},
                "Gleich viele Ganze, es entscheiden die Bruchteile");
        return entscheideMitSchritten(loesung, bruchteil(a), bruchteil(b));
    }
    const Bruch x = alsBruchGeschrieben(loesung, a);
    const Bruch y = alsBruchGeschrieben(loesung, b);
    return vergleicheBrueche(loesung, x, y, vergleich);
}

}  // namespace Rechenweg
