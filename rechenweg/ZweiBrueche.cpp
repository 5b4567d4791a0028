// Adding, subtracting, multiplying and dividing two fractions.
#include "rechenweg/Aufbau.h"
#include "rechenweg/Bruchrechnung.h"
#include "rechenweg/Felder.h"
#include "rechenweg/Kuerzungsschritte.h"
#include "rechenweg/Panels.h"
#include "rechenweg/Zahltext.h"
#include "rechenweg/Zeilenbau.h"

namespace Rechenweg {
namespace {

bool operator==(Bruch a, Bruch b) { return a.z == b.z && a.n == b.n; }

Zeichen rechenzeichen(Panel panel) {
    switch (panel) {
        case Panel::Subtrahieren:
            return Zeichen::Minus;
        case Panel::Multiplizieren:
            return Zeichen::Mal;
        case Panel::Dividieren:
            return Zeichen::Geteilt;
        default:
            return Zeichen::Plus;
    }
}

const char* aufgabenSatz(Panel panel) {
    switch (panel) {
        case Panel::Subtrahieren:
            return "Die Brüche subtrahieren";
        case Panel::Multiplizieren:
            return "Die Brüche multiplizieren";
        case Panel::Dividieren:
            return "Die Brüche dividieren";
        default:
            return "Die Brüche addieren";
    }
}

// The panel's own result, exactly as its fraction operation forms it.
Bruch panelErgebnis(Panel panel, Bruch a, Bruch b) {
    switch (panel) {
        case Panel::Subtrahieren:
            return differenz(a, b);
        case Panel::Multiplizieren:
            return produkt(a, b);
        case Panel::Dividieren:
            return quotient(a, b);
        default:
            return summe(a, b);
    }
}

Element erweitert(Bruch b, Gross k) {
    if (k == 1) return bruch(b);
    return bruchterm(rechnung(zahl(b.z), Zeichen::Mal, zahl(k)),
                     rechnung(zahl(b.n), Zeichen::Mal, zahl(k)));
}

Gross vorzeichen(Gross wert) { return wert < 0 ? -1 : 1; }

// The common denominator is the kgV of the denominators' magnitudes with the
// sign of their product, the sign the panel's result keeps.
Gross hauptnennerSchritte(Loesung& loesung, Bruch a, Bruch b) {
    const Gross g = ggt(a.n, b.n);
    const Gross kgv = betrag(a.n) / g * betrag(b.n);
    const Gross hauptnenner = kgv * vorzeichen(a.n) * vorzeichen(b.n);
    if (a.n == b.n && a.n > 0) {
        schritt(loesung, Schrittart::Hauptnenner,
                {text("Hauptnenner"), zeichen(Zeichen::Gleich), zahl(a.n)},
                "Die Nenner sind schon gleich");
    } else {
        const std::string paar = zahlAlsText(betrag(a.n)) + ", " + zahlAlsText(betrag(b.n));
        schritt(loesung, Schrittart::Ggt,
                {text("ggT(" + paar + ")"), zeichen(Zeichen::Gleich), zahl(g)},
                "Den ggT der Nenner bestimmen");
        schritt(loesung, Schrittart::Hauptnenner,
                {text("kgV(" + paar + ")"), zeichen(Zeichen::Gleich), zahl(betrag(a.n)),
                 zeichen(Zeichen::Mal), zahl(betrag(b.n)), zeichen(Zeichen::Geteilt), zahl(g),
                 zeichen(Zeichen::Gleich), zahl(kgv)},
                "Hauptnenner bilden (kgV der Nenner)");
        if (hauptnenner < 0)
            schritt(loesung, Schrittart::Hauptnenner,
                    {text("Hauptnenner"), zeichen(Zeichen::Gleich), zahl(hauptnenner)},
                    "Ein Nenner ist negativ, also bekommt der Hauptnenner ein Minus");
    }
    return hauptnenner;
}

Bruch addiereMitHauptnenner(Loesung& loesung, Zeichen op, Bruch a, Bruch b) {
    const Gross hauptnenner = hauptnennerSchritte(loesung, a, b);
    const Gross ka = hauptnenner / a.n;
    const Gross kb = hauptnenner / b.n;
    const char* namen[] = {"Erweiterungszahl des ersten Bruchs: Hauptnenner durch Nenner",
                           "Erweiterungszahl des zweiten Bruchs: Hauptnenner durch Nenner"};
    const Gross nenner[] = {a.n, b.n};
    const Gross zahlen[] = {ka, kb};
    for (int i = 0; i < 2; ++i) {
        if (zahlen[i] == 1) continue;
        Zeile zeile = rechnung(zahl(hauptnenner), Zeichen::Geteilt, zahl(nenner[i]));
        anhaengen(zeile, {zeichen(Zeichen::Gleich), zahl(zahlen[i])});
        schritt(loesung, Schrittart::Erweiterungszahl, std::move(zeile), namen[i]);
    }
    const Bruch ea{a.z * ka, hauptnenner};
    const Bruch eb{b.z * kb, hauptnenner};
    if (ka != 1 || kb != 1) {
        Zeile zeile = rechnung(bruch(a), op, bruch(b));
        zeile.push_back(zeichen(Zeichen::Gleich));
        anhaengen(zeile, rechnung(erweitert(a, ka), op, erweitert(b, kb)));
        zeile.push_back(zeichen(Zeichen::Gleich));
        anhaengen(zeile, rechnung(bruch(ea), op, bruch(eb)));
        schritt(loesung, Schrittart::Erweitern, std::move(zeile),
                ka != 1 && kb != 1 ? "Beide Brüche auf den Hauptnenner erweitern"
                                   : "Auf den Hauptnenner erweitern");
    }
    const Bruch zusammen{op == Zeichen::Plus ? ea.z + eb.z : ea.z - eb.z, hauptnenner};
    Zeile zeile = rechnung(bruch(ea), op, bruch(eb));
    anhaengen(zeile, {zeichen(Zeichen::Gleich),
                      bruchterm(rechnung(zahl(ea.z), op, zahl(eb.z)), {zahl(hauptnenner)}),
                      zeichen(Zeichen::Gleich), bruch(zusammen)});
    schritt(loesung, Schrittart::Zusammenfassen, std::move(zeile),
            op == Zeichen::Plus ? "Die Zähler addieren, der Nenner bleibt"
                                : "Die Zähler subtrahieren, der Nenner bleibt");
    return zusammen;
}

Bruch multipliziereMitKreuzkuerzen(Loesung& loesung, Bruch a, Bruch b) {
    if (a.z != 0 && b.z != 0) {
        const Gross g1 = kuerzungszahl(a.z, b.n);
        const Gross g2 = kuerzungszahl(b.z, a.n);
        if (g1 > 1 || g2 > 1) {
            std::string satz = "Über Kreuz kürzen:";
            if (g1 > 1)
                satz += " " + zahlAlsText(a.z) + " und " + zahlAlsText(b.n) + " durch " +
                        zahlAlsText(g1);
            if (g1 > 1 && g2 > 1) satz += ",";
            if (g2 > 1)
                satz += " " + zahlAlsText(b.z) + " und " + zahlAlsText(a.n) + " durch " +
                        zahlAlsText(g2);
            const Bruch ka{a.z / g1, a.n / g2};
            const Bruch kb{b.z / g2, b.n / g1};
            Zeile zeile = rechnung(bruch(a), Zeichen::Mal, bruch(b));
            zeile.push_back(zeichen(Zeichen::Gleich));
            anhaengen(zeile, rechnung(bruch(ka), Zeichen::Mal, bruch(kb)));
            schritt(loesung, Schrittart::Kreuzkuerzen, std::move(zeile), std::move(satz));
            a = ka;
            b = kb;
        }
    }
    const Bruch p{a.z * b.z, a.n * b.n};
    Zeile zeile = rechnung(bruch(a), Zeichen::Mal, bruch(b));
    anhaengen(zeile, {zeichen(Zeichen::Gleich),
                      bruchterm(rechnung(zahl(a.z), Zeichen::Mal, zahl(b.z)),
                                rechnung(zahl(a.n), Zeichen::Mal, zahl(b.n))),
                      zeichen(Zeichen::Gleich), bruch(p)});
    schritt(loesung, Schrittart::Multiplizieren, std::move(zeile),
            "Zähler mal Zähler, Nenner mal Nenner");
    return p;
}

// An improper result also as a mixed number, written with a positive
// denominator.
void gemischtSchritt(Loesung& loesung, Bruch b) {
    const Gross z = b.n < 0 ? -b.z : b.z;
    const Gross n = betrag(b.n);
    if (n <= 1 || betrag(z) <= n) return;
    const Gross ganz = z / n;
    schritt(loesung, Schrittart::Umwandeln,
            {bruch(b), zeichen(Zeichen::Gleich), gemischt(ganz, z - ganz * n, n)},
            "Als gemischte Zahl schreiben");
}

}  // namespace

void loeseZweiBrueche(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    static constexpr Feld felder[] = {{"Zähler des ersten Bruchs", false},
                                      {"Nenner des ersten Bruchs", false},
                                      {"Zähler des zweiten Bruchs", false},
                                      {"Nenner des zweiten Bruchs", false}};
    const auto werte = liesFelder(loesung, engine, felder);
    if (!werte) return;
    const Panel panel = loesung.aufgabe.panel;
    const Zeichen op = rechenzeichen(panel);
    const Bruch a{(*werte)[0], (*werte)[1]};
    const Bruch b{(*werte)[2], (*werte)[3]};
    const Zeile aufgabe = rechnung(bruch(a), op, bruch(b));
    schritt(loesung, Schrittart::Aufgabe, aufgabe, aufgabenSatz(panel));
    if (a.n == 0 || b.n == 0) {
        scheitert(loesung, aufgabe, "Ein Nenner ist 0, durch 0 kann man nicht teilen",
                  "Nenner ist Null!");
        return;
    }
    if (panel == Panel::Dividieren && b.z == 0) {
        scheitert(loesung, aufgabe, "Der zweite Bruch ist 0, durch 0 kann man nicht teilen",
                  "Division durch Null!");
        return;
    }
    Bruch unverkuerzt{};
    if (op == Zeichen::Plus || op == Zeichen::Minus) {
        unverkuerzt = addiereMitHauptnenner(loesung, op, a, b);
    } else {
        Bruch zweiter = b;
        if (op == Zeichen::Geteilt) {
            zweiter = {b.n, b.z};
            Zeile zeile = aufgabe;
            zeile.push_back(zeichen(Zeichen::Gleich));
            anhaengen(zeile, rechnung(bruch(a), Zeichen::Mal, bruch(zweiter)));
            schritt(loesung, Schrittart::Kehrwert, std::move(zeile),
                    "Mit dem Kehrwert des zweiten Bruchs multiplizieren");
        }
        unverkuerzt = multipliziereMitKreuzkuerzen(loesung, a, zweiter);
    }
    const Bruch gekuerzt = kuerzeMitSchritten(loesung, unverkuerzt);
    const Bruch ergebnis = panelErgebnis(panel, a, b);
    if (!(gekuerzt == ergebnis))
        schritt(loesung, Schrittart::Kuerzen,
                {bruch(gekuerzt), zeichen(Zeichen::Gleich), bruch(ergebnis)},
                "Das Rechenfeld schreibt die Null über das Produkt der Nenner");
    if (!imZahlenbereich(loesung, ergebnis, "Überlauf!")) return;
    gemischtSchritt(loesung, ergebnis);
    vorzeichenSchritt(loesung, ergebnis);
    ergibt(loesung, {als32(ergebnis.z), als32(ergebnis.n)});
}

}  // namespace Rechenweg
