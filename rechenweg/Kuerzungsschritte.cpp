#include "rechenweg/Kuerzungsschritte.h"

#include <optional>
#include <vector>

#include "rechenweg/Aufbau.h"
#include "rechenweg/Bruchrechnung.h"
#include "rechenweg/Zahltext.h"
#include "rechenweg/Zeilenbau.h"

namespace Rechenweg {
namespace {

constexpr Gross PrimfaktorGrenze = 1000;
constexpr std::size_t MaxPrimfaktoren = 8;

// The prime factors in ascending order, if the number is small enough for
// the list to stay short.
std::optional<std::vector<Gross>> kurzePrimfaktoren(Gross zahl) {
    std::vector<Gross> faktoren;
    for (Gross p = 2; p < PrimfaktorGrenze && p * p <= zahl; ++p) {
        while (zahl % p == 0) {
            faktoren.push_back(p);
            zahl /= p;
            if (faktoren.size() > MaxPrimfaktoren) return std::nullopt;
        }
    }
    if (zahl > 1) {
        if (zahl >= PrimfaktorGrenze || faktoren.size() == MaxPrimfaktoren) return std::nullopt;
        faktoren.push_back(zahl);
    }
    return faktoren;
}

Zeile produktZeile(const std::vector<Gross>& faktoren) {
    Zeile zeile;
    for (const Gross f : faktoren) {
        if (!zeile.empty()) zeile.push_back(zeichen(Zeichen::Mal));
        zeile.push_back(zahl(f));
    }
    return zeile;
}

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
    if (gemeinsam.empty()) {
        zeile.push_back(zahl(1));
        schritt(loesung, Schrittart::Ggt, std::move(zeile), "Keine gemeinsamen Primfaktoren");
        return g;
    }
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

std::string teilName(Bruch f) {
    return passt32(f.z) ? "Der Nenner " + zahlAlsText(f.n) : "Der Zähler " + zahlAlsText(f.z);
}

Gross ggtSchritte(Loesung& loesung, Bruch f) {
    const Gross a = betrag(f.z);
    const Gross b = betrag(f.n);
    if (a < 2 || b < 2) return 1;
    const auto fa = kurzePrimfaktoren(a);
    const auto fb = kurzePrimfaktoren(b);
    if (fa && fb) return ggtMitPrimfaktoren(loesung, a, b, *fa, *fb);
    return ggtMitEuklid(loesung, a, b);
}

// Why moving the sign out of a negative denominator gives what it gives.
std::string vorzeichenSatz(Gross zaehler) {
    if (zaehler == 0) return "Null geteilt durch eine Zahl ist Null";
    return zaehler < 0 ? "Minus durch Minus ergibt Plus" : "Plus durch Minus ergibt Minus";
}

}  // namespace

Bruch kuerzeMitSchritten(Loesung& loesung, Bruch f) {
    const Gross g = ggtSchritte(loesung, f);
    if (g == 1) {
        schritt(loesung, Schrittart::Kuerzen, {bruch(f)},
                f.z == 0 ? "Der Zähler ist 0, da gibt es nichts zu kürzen"
                         : "Der Bruch ist schon vollständig gekürzt");
        return f;
    }
    const Bruch ergebnis{f.z / g, f.n / g};
    schritt(loesung, Schrittart::Kuerzen,
            {bruch(f), zeichen(Zeichen::Gleich),
             bruchterm({zahl(f.z), zeichen(Zeichen::Geteilt), zahl(g)},
                       {zahl(f.n), zeichen(Zeichen::Geteilt), zahl(g)}),
             zeichen(Zeichen::Gleich), bruch(ergebnis)},
            "Zähler und Nenner durch " + zahlAlsText(g) + " teilen");
    return ergebnis;
}

void vorzeichenSchritt(Loesung& loesung, Bruch f) {
    if (f.n >= 0) return;
    schritt(loesung, Schrittart::Vorzeichen,
            {bruch(f), zeichen(Zeichen::Gleich), f.z == 0 ? zahl(0) : bruch(-f.z, -f.n)},
            vorzeichenSatz(f.z));
}

void vorzeichenSchritt(Loesung& loesung, GemischteZahl g) {
    if (g.n >= 0) return;
    schritt(loesung, Schrittart::Vorzeichen,
            {gemischt(g.ganz, g.z, g.n), zeichen(Zeichen::Gleich),
             g.z == 0 ? zahl(g.ganz) : gemischt(g.ganz, -g.z, -g.n)},
            vorzeichenSatz(g.z));
}

bool imZahlenbereich(Loesung& loesung, Bruch f, const std::string& grund) {
    if (passt32(f)) return true;
    scheitert(loesung, {bruch(f)},
              teilName(f) + " passt nicht in den Zahlenbereich " + Zahlenbereich, grund);
    return false;
}

}  // namespace Rechenweg
