// Adding, subtracting, multiplying and dividing two fractions.
#include "rechenweg/loesung/Aufbau.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/FelderLesen.h"
#include "rechenweg/loesung/Hauptnenner.h"
#include "rechenweg/loesung/Kuerzungsschritte.h"
#include "rechenweg/loesung/Panels.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {
namespace {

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

// Both denominators are positive.
Bruch addiereMitHauptnenner(Loesung& loesung, Zeichen op, Bruch a, Bruch b) {
    const Gross hauptnenner = hauptnennerSchritte(loesung, a.n, b.n);
    const Gross ka = hauptnenner / a.n;
    const Gross kb = hauptnenner / b.n;
    const char* namen[] = {"Erweiterungszahl des ersten Bruchs, Hauptnenner durch Nenner",
                           "Erweiterungszahl des zweiten Bruchs, Hauptnenner durch Nenner"};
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

// Both denominators are positive.
Bruch multipliziereMitKreuzkuerzen(Loesung& loesung, Bruch a, Bruch b) {
    if (a.z != 0 && b.z != 0) {
        const Gross g1 = kuerzungszahl(a.z, b.n);
        const Gross g2 = kuerzungszahl(b.z, a.n);
        if (g1 > 1 || g2 > 1) {
            std::string satz = "Über Kreuz kürzen,";
            if (g1 > 1)
                satz += " " + zahlAlsText(a.z) + " und " + zahlAlsText(b.n) + " durch " +
                        zahlAlsText(g1);
            if (g1 > 1 && g2 > 1) satz += " sowie";
            if (g2 > 1)
                satz += " " + zahlAlsText(b.z) + " und " + zahlAlsText(a.n) + " durch " +
                        zahlAlsText(g2);
            const Bruch ka{a.z / g1, a.n / g2};
            const Bruch kb{b.z / g2, b.n / g1};
            Zeile zeile = rechnung(wert(a), Zeichen::Mal, wert(b));
            zeile.push_back(zeichen(Zeichen::Gleich));
            anhaengen(zeile, rechnung(wert(ka), Zeichen::Mal, wert(kb)));
            schritt(loesung, Schrittart::Kreuzkuerzen, std::move(zeile), std::move(satz));
            a = ka;
            b = kb;
        }
    }
    const Bruch p{a.z * b.z, a.n * b.n};
    Zeile zeile = rechnung(wert(a), Zeichen::Mal, wert(b));
    anhaengen(zeile, {zeichen(Zeichen::Gleich),
                      bruchterm(rechnung(zahl(a.z), Zeichen::Mal, zahl(b.z)),
                                rechnung(zahl(a.n), Zeichen::Mal, zahl(b.n))),
                      zeichen(Zeichen::Gleich), wert(p)});
    schritt(loesung, Schrittart::Multiplizieren, std::move(zeile),
            "Zähler mal Zähler, Nenner mal Nenner");
    return p;
}

// An improper result with a positive denominator also as a mixed number.
void gemischtSchritt(Loesung& loesung, Bruch b) {
    const Gross z = betrag(b.z);
    if (b.n <= 1 || z <= b.n) return;
    const Gross ganz = z / b.n;
    schritt(loesung, Schrittart::Umwandeln,
            {bruch(b), zeichen(Zeichen::Gleich), gemischt(b.z < 0 ? -ganz : ganz, z % b.n, b.n)},
            "Als gemischte Zahl schreiben");
}

}  // namespace

void loeseZweiBrueche(Loesung& loesung, MeinParserXY_Math::TermEngine& engine) {
    const auto werte = liesFelder(loesung, engine, aufgabenfelder(loesung.aufgabe.panel));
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
    const Bruch erster = vorzeichenZuerst(loesung, a);
    const Bruch zweiter = vorzeichenZuerst(loesung, b);
    Bruch unverkuerzt{};
    if (op == Zeichen::Plus || op == Zeichen::Minus) {
        unverkuerzt = addiereMitHauptnenner(loesung, op, erster, zweiter);
    } else if (op == Zeichen::Mal) {
        unverkuerzt = multipliziereMitKreuzkuerzen(loesung, erster, zweiter);
    } else {
        // The reciprocal keeps its sign in front: the reciprocal of -1/3 is -3.
        const Bruch kehrwert{zweiter.z < 0 ? -zweiter.n : zweiter.n, betrag(zweiter.z)};
        Zeile zeile = rechnung(bruch(erster), Zeichen::Geteilt, bruch(zweiter));
        zeile.push_back(zeichen(Zeichen::Gleich));
        anhaengen(zeile, rechnung(bruch(erster), Zeichen::Mal, wert(kehrwert)));
        schritt(loesung, Schrittart::Kehrwert, std::move(zeile),
                "Mit dem Kehrwert des zweiten Bruchs multiplizieren");
        unverkuerzt = multipliziereMitKreuzkuerzen(loesung, erster, kehrwert);
    }
    const Bruch schulergebnis = kuerzeMitSchritten(loesung, unverkuerzt);
    const Bruch ergebnis = panelErgebnis(panel, a, b);
    if (!imZahlenbereich(loesung, ergebnis, "Überlauf!")) return;
    gemischtSchritt(loesung, schulergebnis);
    ergibt(loesung, {als32(ergebnis.z), als32(ergebnis.n)});
}

}  // namespace Rechenweg
