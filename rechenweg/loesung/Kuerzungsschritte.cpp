#include "rechenweg/loesung/Kuerzungsschritte.h"

#include <vector>

#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zeilentext.h"
#include "rechenweg/loesung/Primfaktoren.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {
namespace {

Element ggtText(Gross a, Gross b) {
    return text("ggT(" + zahlAlsText(a) + ", " + zahlAlsText(b) + ")");
}

void zerlegungsSchritt(Loesung& loesung, Gross zahlwert, const std::vector<Gross>& faktoren,
                       const char* teil) {
    Zeile zeile{zahl(zahlwert), zeichen(Zeichen::Gleich)};
    anhaengen(zeile, produktZeile(faktoren));
    schritt(loesung, Schrittart::Ggt, std::move(zeile),
            std::string(teil) + " in Primfaktoren zerlegen");
}

Gross ggtMitPrimfaktoren(Loesung& loesung, Gross a, Gross b, const std::vector<Gross>& fa,
                         const std::vector<Gross>& fb) {
    zerlegungsSchritt(loesung, a, fa, "Zähler");
    zerlegungsSchritt(loesung, b, fb, "Nenner");
    std::vector<Gross> gemeinsam;
    std::size_t j = 0;
    for (const Gross p : fa) {
        while (j < fb.size() && fb[j] < p) ++j;
        if (j < fb.size() && fb[j] == p) {
            gemeinsam.push_back(p);
            ++j;
        }
    }
    Gross g = 1;
    for (const Gross p : gemeinsam) g *= p;
    Zeile zeile{ggtText(a, b), zeichen(Zeichen::Gleich)};
    anhaengen(zeile, produktZeile(gemeinsam));
    if (gemeinsam.size() > 1) {
        zeile.push_back(zeichen(Zeichen::Gleich));
        zeile.push_back(zahl(g));
    }
    schritt(loesung, Schrittart::Ggt, std::move(zeile), "Gemeinsame Primfaktoren multiplizieren");
    return g;
}

Gross ggtMitEuklid(Loesung& loesung, Gross a, Gross b) {
    const Gross ersteA = a;
    const Gross ersteB = b;
    if (a < b) std::swap(a, b);
    bool erste = true;
    while (b != 0) {
        const Gross q = a / b;
        const Gross r = a % b;
        schritt(loesung, Schrittart::Ggt,
                {zahl(a), zeichen(Zeichen::Gleich), zahl(q), zeichen(Zeichen::Mal), zahl(b),
                 zeichen(Zeichen::Plus), zahl(r)},
                erste ? "Teilen mit Rest, bis der Rest 0 ist (euklidischer Algorithmus)"
                      : "Durch den Rest teilen");
        erste = false;
        a = b;
        b = r;
    }
    schritt(loesung, Schrittart::Ggt, {ggtText(ersteA, ersteB), zeichen(Zeichen::Gleich), zahl(a)},
            "Der letzte Teiler ist der ggT");
    return a;
}

// Both magnitudes are at least 2 and share a factor.
Gross ggtSchritte(Loesung& loesung, Gross a, Gross b) {
    const auto fa = kurzePrimfaktoren(a);
    const auto fb = kurzePrimfaktoren(b);
    if (fa && fb) return ggtMitPrimfaktoren(loesung, a, b, *fa, *fb);
    return ggtMitEuklid(loesung, a, b);
}

std::string teilName(Bruch f) {
    return passt32(f.z) ? "Der Nenner " + zahlAlsText(f.n) : "Der Zähler " + zahlAlsText(f.z);
}

const char* vorzeichenSatz(Bruch f) {
    if (f.z == 0) return "Vorzeichen zuerst, bei 0 im Zähler fällt das Minus weg";
    return f.z < 0 ? "Vorzeichen zuerst, Minus durch Minus ergibt Plus"
                   : "Vorzeichen zuerst, Plus durch Minus ergibt Minus";
}

}  // namespace

Bruch vorzeichenZuerst(Loesung& loesung, Bruch f) {
    if (f.n >= 0) return f;
    const Bruch vorn = vorzeichenVorn(f);
    schritt(loesung, Schrittart::Vorzeichen, {bruch(f), zeichen(Zeichen::Gleich), bruch(vorn)},
            vorzeichenSatz(f));
    return vorn;
}

Bruch kuerzeMitSchritten(Loesung& loesung, Bruch f) {
    if (f.z == 0) {
        if (f.n != 1)
            schritt(loesung, Schrittart::Kuerzen, {bruch(f), zeichen(Zeichen::Gleich), zahl(0)},
                    "Null geteilt durch eine Zahl ist Null");
        return {0, 1};
    }
    if (f.n == 1) return f;
    const Gross a = betrag(f.z);
    if (ggt(a, f.n) == 1) {
        schritt(
            loesung, Schrittart::Ggt, {ggtText(a, f.n), zeichen(Zeichen::Gleich), zahl(1)},
            "Der ggT ist 1, also ist " + zeileAlsText({bruch(f)}) + " schon vollständig gekürzt");
        return f;
    }
    const Gross g = ggtSchritte(loesung, a, f.n);
    const Bruch ergebnis{f.z / g, f.n / g};
    schritt(loesung, Schrittart::Kuerzen,
            {bruch(f), zeichen(Zeichen::Gleich),
             bruchterm({zahl(f.z), zeichen(Zeichen::Geteilt), zahl(g)},
                       {zahl(f.n), zeichen(Zeichen::Geteilt), zahl(g)}),
             zeichen(Zeichen::Gleich), wert(ergebnis)},
            "Zähler und Nenner durch " + zahlAlsText(g) + " teilen");
    return ergebnis;
}

bool imZahlenbereich(Loesung& loesung, Bruch f, const std::string& grund) {
    if (passt32(f)) return true;
    scheitert(loesung, {bruch(f)},
              teilName(f) + " passt nicht in den Zahlenbereich " + Zahlenbereich, grund);
    return false;
}

}  // namespace Rechenweg
