#include "rechenweg/bild/Schrittbild.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "rechenweg/bild/Bildbeschreibung.h"
#include "rechenweg/bild/Bildrahmen.h"
#include "rechenweg/bild/Bildstreifen.h"
#include "rechenweg/bild/Bildwerte.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/bild/Teilbild.h"
#include "rechenweg/bild/Termbild.h"

namespace Rechenweg {
namespace {

constexpr const char* OhneBild = "Zu diesem Schritt gibt es kein Bild";
constexpr const char* NennerNull =
    "Ein Nenner ist 0, durch 0 kann man nicht teilen: dazu gibt es kein Bild";

Bildfarbe farbeAnStelle(std::size_t stelle) {
    if (stelle == 0) return Bildfarbe::Erster;
    return stelle == 1 ? Bildfarbe::Zweiter : Bildfarbe::Ergebnis;
}

bool hatNennerNull(const std::vector<Zeilenwert>& werte) {
    for (const Zeilenwert& w : werte)
        if (w.wert.n == 0) return true;
    return false;
}

Bild anteilsbild(std::vector<Streifen> streifen, Bildform form,
                 Gruppierung gruppierung = Gruppierung::Keine) {
    Bild bild;
    bild.art = Bildart::Anteile;
    bild.streifen = std::move(streifen);
    vollende(bild, form, gruppierung);
    return bild;
}

// Plain strips of the values, coloured by their place in the task or all
// in `farbe`.
Bild wertebild(const std::vector<Zeilenwert>& werte, Bildform form,
               std::optional<Bildfarbe> farbe = std::nullopt) {
    if (werte.empty()) return keinBild(OhneBild);
    if (hatNennerNull(werte)) return keinBild(NennerNull);
    std::vector<Streifen> streifen;
    for (std::size_t i = 0; i < werte.size(); ++i)
        streifen.push_back(
            streifenVon(werte[i].wert, werte[i].text, farbe.value_or(farbeAnStelle(i))));
    return anteilsbild(std::move(streifen), form);
}

// The first values of the row, at most `anzahl`.
std::vector<Zeilenwert> ersteWerte(const Zeile& zeile, std::size_t anzahl) {
    std::vector<Zeilenwert> werte = werteDerZeile(zeile);
    werte.resize(std::min(werte.size(), anzahl));
    return werte;
}

Bild wertVorher(const Loesung& loesung, std::size_t schritt, Bildform form) {
    const std::optional<Zeilenwert> wert = letzterWertVor(loesung, schritt);
    if (!wert) return keinBild(OhneBild);
    return wertebild({*wert}, form, Bildfarbe::Ergebnis);
}

Gross teilerOderEins(Gross gross, Gross klein) {
    return klein > 0 && gross % klein == 0 ? gross / klein : 1;
}

Bild kuerzbild(const Schritt& schritt, Bildform form) {
    const std::vector<Zeilenwert> werte = werteDerZeile(schritt.zeile);
    if (werte.size() < 2 || hatNennerNull(werte)) return wertebild(werte, form);
    const Zeilenwert& alt = werte.front();
    const Zeilenwert& neu = werte.back();
    return anteilsbild({streifenVon(alt.wert, alt.text + " = " + neu.text, Bildfarbe::Ergebnis,
                                    teilerOderEins(alt.wert.n, neu.wert.n))},
                       form, Gruppierung::Zusammenfassen);
}

// 3/4 = (3 · 5)/(4 · 5) = 15/20, or both fractions of a sum on their
// common denominator: 1/2 + 1/3 = … = 3/6 + 2/6.
Bild erweiterungsbild(const Schritt& schritt, Bildform form) {
    const std::vector<Zeilenwert> werte = werteDerZeile(schritt.zeile);
    if (werte.size() < 2 || hatNennerNull(werte)) return wertebild(werte, form);
    std::vector<std::pair<Zeilenwert, Zeilenwert>> paare;
    if (werte.size() >= 4)
        paare = {{werte[0], werte[werte.size() - 2]}, {werte[1], werte.back()}};
    else
        paare = {{werte.front(), werte.back()}};
    std::vector<Streifen> streifen;
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const auto& [alt, neu] = paare[i];
        streifen.push_back(streifenVon(neu.wert, alt.text + " = " + neu.text,
                                       paare.size() == 1 ? Bildfarbe::Ergebnis : farbeAnStelle(i),
                                       teilerOderEins(neu.wert.n, alt.wert.n)));
    }
    return anteilsbild(std::move(streifen), form, Gruppierung::Verfeinern);
}

// 3/6 + 2/6 = (3 + 2)/6 = 5/6: a sum of two parts that are not negative
// as one strip in the colours of both; otherwise both parts and the result.
Bild zusammenfassungsbild(const Loesung& loesung, const Schritt& schritt, Bildform form) {
    const std::vector<Zeilenwert> werte = werteDerZeile(schritt.zeile);
    if (werte.size() < 3 || hatNennerNull(werte)) return wertebild(werte, form);
    const Zeilenwert& a = werte[0];
    const Zeilenwert& b = werte[1];
    const Zeilenwert& ergebnis = werte.back();
    if (loesung.aufgabe.panel != Panel::Addieren || a.wert.z < 0 || b.wert.z < 0)
        return wertebild({a, b, ergebnis}, form);
    Streifen summe = streifenVon(ergebnis.wert, a.text + " + " + b.text + " = " + ergebnis.text,
                                 Bildfarbe::Ergebnis);
    summe.faerbungen = {};
    for (const Faerbung lauf : {Faerbung{0, a.wert.z, Bildfarbe::Erster},
                                Faerbung{a.wert.z, b.wert.z, Bildfarbe::Zweiter}})
        if (lauf.anzahl > 0) summe.faerbungen.push_back(lauf);
    return anteilsbild({std::move(summe)}, form);
}

// The common denominator ahead: the picture of the expansion that follows,
// or both fractions when they already share their denominator.
Bild vorschau(const Loesung& loesung, std::size_t schritt, Bildform form) {
    for (std::size_t j = schritt + 1; j < loesung.schritte.size(); ++j) {
        const Schritt& s = loesung.schritte[j];
        if (s.art == Schrittart::Erweitern) return erweiterungsbild(s, form);
        if (s.art == Schrittart::Zusammenfassen) return wertebild(ersteWerte(s.zeile, 2), form);
        if (s.art == Schrittart::Fehler) break;
    }
    return wertVorher(loesung, schritt, form);
}

bool echterBruchFuerFlaeche(Bruch w) { return w.z >= 0 && w.z < w.n && w.n <= maxSeiteFlaeche; }

Bild produktbild(const Schritt& schritt, Bildform form) {
    const std::vector<Zeilenwert> werte = werteDerZeile(schritt.zeile);
    if (werte.size() < 3 || hatNennerNull(werte)) return wertebild(werte, form);
    const Bruch a = werte[0].wert;
    const Bruch b = werte[1].wert;
    if (!echterBruchFuerFlaeche(a) || !echterBruchFuerFlaeche(b))
        return wertebild({werte[0], werte[1], werte.back()}, form);
    Bild bild;
    bild.art = Bildart::Flaeche;
    bild.flaeche = {a.n, b.n, a.z, b.z};
    vollende(bild, form);
    return bild;
}

// Dividing a positive dividend by a whole number from 2 to maxTeileBalken
// shares it out; by a fraction (or by 1) it measures how often the divisor
// fits into the dividend, for a dividend that is not negative and a positive
// divisor that fits at most maxTeileBalken times.
Bild divisionsbild(const Schritt& schritt, Bildform form) {
    const std::vector<Zeilenwert> werte = ersteWerte(schritt.zeile, 2);
    if (werte.size() < 2 || hatNennerNull(werte)) return wertebild(werte, form);
    const Bruch a = werte[0].wert;
    const Bruch b = werte[1].wert;
    if (a.z < 0 || b.z <= 0) return wertebild(werte, form);
    if (b.z % b.n == 0 && b.z / b.n >= 2) {
        if (a.z == 0 || b.z / b.n > maxTeileBalken) return wertebild(werte, form);
        return teilbild(werte[0], b.z / b.n, form);
    }
    const Gross qz = a.z * b.n;
    const Gross qn = a.n * b.z;
    const Gross spruenge = qz / qn;
    if (spruenge > maxTeileBalken) return wertebild(werte, form);
    const Gross teilung = a.n / ggt(a.n, b.n) * b.n;
    Bild bild;
    bild.art = Bildart::Messen;
    bild.streifen = {
        streifenVon(aufNenner(a, teilung), werte[0].text, Bildfarbe::Erster, teilung / a.n)};
    const Gross rest = qz - spruenge * qn;
    bild.messung = {b, spruenge, rest == 0 ? Bruch{0, 1} : gekuerzt({rest, qn})};
    vollende(bild, form);
    return bild;
}

Bild feldwertbild(const Schritt& schritt, Bildform form) {
    const std::vector<Zeilenwert> werte = werteDerZeile(schritt.zeile);
    if (werte.empty()) return keinBild(OhneBild);
    Bild bild;
    bild.art = Bildart::Zahlenstrahl;
    bild.marken = {{werte.back().wert, werte.back().text, true}};
    vollende(bild, form);
    return bild;
}

// "11 : 4 = 2 Rest 3" divides the numerator of 11/4; "2 3/4 = … = 11/4"
// and "11/4 = 2 3/4" end with the value.
Bild umwandlungsbild(const Schritt& schritt, Bildform form) {
    const std::vector<Zeilenwert> werte = werteDerZeile(schritt.zeile);
    if (werte.empty()) return keinBild(OhneBild);
    if (hatText(schritt.zeile, "Rest") && werte.size() >= 2 && werte[1].wert.z > 0) {
        const Bruch bruch{werte[0].wert.z, werte[1].wert.z};
        return wertebild({{bruch, bruchText(bruch)}}, form, Bildfarbe::Ergebnis);
    }
    return wertebild({werte.back()}, form, Bildfarbe::Ergebnis);
}

// "-6/4" for "6/-4 = -6/4"; a sign step without values (a negative new
// denominator) shows the fraction it is about.
Bild vorzeichenbild(const Loesung& loesung, std::size_t schritt, Bildform form) {
    const std::vector<Zeilenwert> werte = werteDerZeile(loesung.schritte[schritt].zeile);
    if (werte.empty()) return wertVorher(loesung, schritt, form);
    return wertebild({werte.back()}, form, Bildfarbe::Ergebnis);
}

Bild aufgabenbild(const Loesung& loesung, const Schritt& schritt, Bildform form) {
    if (loesung.aufgabe.panel == Panel::Term) {
        if (const auto teilung = ganzzahligeTeilung(schritt.zeile))
            return teilbild(teilung->dividend, teilung->anteile, form);
        return termbild(loesung, schritt.zeile, form);
    }
    const std::vector<Zeilenwert> werte = werteDerZeile(schritt.zeile);
    if (hatZeichen(schritt.zeile, Zeichen::Gleich) && !werte.empty())
        return wertebild({werte.back()}, form, Bildfarbe::Erster);
    return wertebild(werte, form);
}

}  // namespace

Bild schrittbild(const Loesung& loesung, std::size_t i, Bildform form) {
    const Schritt& schritt = loesung.schritte[i];
    switch (schritt.art) {
        case Schrittart::Fehler:
            return keinBild(schritt.satz);
        // Drawn by Weiterebild.
        case Schrittart::Gleichnamig:
        case Schrittart::Vergleichen:
        case Schrittart::Ordnen:
        case Schrittart::Umrechnen:
        case Schrittart::Teilen:
        case Schrittart::Vervielfachen:
            return keinBild(schritt.satz);
        case Schrittart::Feldwert:
            return feldwertbild(schritt, form);
        case Schrittart::Aufgabe:
            return aufgabenbild(loesung, schritt, form);
        case Schrittart::Vorzeichen:
            return vorzeichenbild(loesung, i, form);
        case Schrittart::Ggt:
            return wertVorher(loesung, i, form);
        case Schrittart::Kuerzen:
            return kuerzbild(schritt, form);
        case Schrittart::Erweiterungszahl:
        case Schrittart::Hauptnenner:
            return vorschau(loesung, i, form);
        case Schrittart::Erweitern:
            return erweiterungsbild(schritt, form);
        case Schrittart::Zusammenfassen:
            return zusammenfassungsbild(loesung, schritt, form);
        case Schrittart::Kehrwert:
            return divisionsbild(schritt, form);
        case Schrittart::Kreuzkuerzen:
            return wertebild(ersteWerte(schritt.zeile, 2), form);
        case Schrittart::Multiplizieren:
            return produktbild(schritt, form);
        case Schrittart::Umwandeln:
            return umwandlungsbild(schritt, form);
        case Schrittart::Termschritt:
            return termbild(loesung, schritt.zeile, form);
    }
    return keinBild(OhneBild);
}

}  // namespace Rechenweg
