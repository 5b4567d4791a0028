#include "Bildpruefung.h"

#include <algorithm>

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Pruefhilfe {
namespace {

using namespace Rechenweg;

std::string streifenfehler(const Bild& bild, const Streifen& s) {
    const Gross spanne = bild.ganzeLinks + bild.ganzeRechts;
    if (s.wert.n <= 0) return "Nenner nicht positiv";
    const Gross ganze = (betrag(s.wert.z) + s.wert.n - 1) / s.wert.n;
    if (s.ganze != (ganze < 1 ? 1 : ganze)) return "Ganze passen nicht zum Wert";
    if (s.ganze > (s.wert.z < 0 ? bild.ganzeLinks : bild.ganzeRechts))
        return "Streifen über dem Maßstab";
    if (s.teileJeGanzes != 0 && s.teileJeGanzes != s.wert.n) return "Teile nicht der Nenner";
    if (s.teileJeGanzes > 0 && (s.teileJeGanzes > maxTeileBalken || spanne > maxGanzeExakt))
        return "Teile über der Grenze gezeichnet";
    if (bild.form == Bildform::Kreis && (s.wert.n > maxTeileKreis || s.wert.z < 0))
        return "Kreis, wo er nicht passt";
    if (s.wert.z < 0 && bild.form != Bildform::Zahlenstrahl) return "negativ ohne Zahlenstrahl";
    if (s.gruppe < 1 || (s.teileJeGanzes > 0 && s.teileJeGanzes % s.gruppe != 0))
        return "Gruppe teilt die Teile nicht";
    Gross ende = 0;
    for (const Faerbung& f : s.faerbungen) {
        if (f.anfang != ende || f.anzahl <= 0) return "Färbungen nicht lückenlos ab 0";
        ende += f.anzahl;
    }
    if (ende != betrag(s.wert.z)) return "gefärbte Teile sind nicht der Wert";
    return {};
}

std::string messfehler(const Bild& bild) {
    const Messung& m = bild.messung;
    const Bruch a = bild.streifen.front().wert;
    if (a.z < 0 || m.sprung.z <= 0 || m.sprung.n <= 0) return "Messen mit negativem Wert";
    if (m.ganzeSpruenge > maxTeileBalken) return "zu viele Sprünge";
    if (m.rest.n <= 0 || m.rest.z < 0 || m.rest.z >= m.rest.n) return "Rest kein echter Bruch";
    // ganzeSpruenge + rest = a : sprung, both sides in lowest terms; the
    // fields stay below 2^70, where a cross product could leave Gross.
    const Gross g = ggt(m.rest.z, m.rest.n);
    const Bruch spruenge{m.ganzeSpruenge * (m.rest.n / g) + m.rest.z / g, m.rest.n / g};
    const Bruch teiler = gekuerzt({a.z, a.n});
    const Gross qz = teiler.z * m.sprung.n;
    const Gross qn = teiler.n * m.sprung.z;
    const Gross h = ggt(qz, qn);
    if (spruenge.z != qz / h || spruenge.n != qn / h) return "Sprünge ergeben nicht den Dividenden";
    return {};
}

// The shares lie end to end over the whole dividend; the first, marked,
// is exactly one share.
std::string teilungsfehler(const Bild& bild) {
    const Teilung& t = bild.teilung;
    if (bild.streifen.size() != 1) return "Teilen mit mehr als einem Streifen";
    const Streifen& s = bild.streifen.front();
    if (t.anteile < 2 || t.anteile > maxTeileBalken) return "Zahl der Anteile";
    if (t.anteil.z <= 0 || t.anteil.n <= 0) return "Anteil nicht positiv";
    if (t.anteil.z * t.anteile * s.wert.n != s.wert.z * t.anteil.n)
        return "Anteile ergeben nicht den Dividenden";
    const Faerbung& erster = s.faerbungen.front();
    if (erster.farbe != Bildfarbe::Ergebnis || erster.anzahl * t.anteil.n != t.anteil.z * s.wert.n)
        return "markierter Anteil ist nicht ein Anteil";
    if (t.satz.empty()) return "Teilen ohne Satz";
    return {};
}

}  // namespace

std::string bildfehler(const Bild& bild) {
    if (bild.art == Bildart::Keins) {
        if (bild.hinweis.empty()) return "kein Bild ohne Hinweis";
        if (!bild.streifen.empty() || !bild.marken.empty()) return "kein Bild mit Inhalt";
        return {};
    }
    if (bild.beschreibung.empty()) return "keine Beschreibung";
    const Gross spanne = bild.ganzeLinks + bild.ganzeRechts;
    if (bild.ganzeLinks < 0 || bild.ganzeRechts < 0 || spanne < 1 || spanne > maxGanzeProportional)
        return "Maßstab " + zahlAlsText(spanne);
    switch (bild.art) {
        case Bildart::Anteile:
        case Bildart::Messen:
        case Bildart::Teilen:
            if (bild.streifen.empty()) return "keine Streifen";
            for (const Streifen& s : bild.streifen)
                if (std::string fehler = streifenfehler(bild, s); !fehler.empty())
                    return s.beschriftung + ": " + fehler;
            if (bild.art == Bildart::Teilen) return teilungsfehler(bild);
            return bild.art == Bildart::Messen ? messfehler(bild) : std::string();
        case Bildart::Flaeche: {
            const Flaechenmodell& f = bild.flaeche;
            if (f.spalten < 1 || f.zeilen < 1 || f.spalten > maxSeiteFlaeche ||
                f.zeilen > maxSeiteFlaeche || f.gefaerbteSpalten < 0 || f.gefaerbteZeilen < 0 ||
                f.gefaerbteSpalten >= f.spalten || f.gefaerbteZeilen >= f.zeilen)
                return "Flächenmodell über den Grenzen";
            return {};
        }
        case Bildart::Groesse: {
            const Groessenbalken& g = bild.groesse;
            if (!bild.streifen.empty() || !bild.marken.empty()) return "Größe mit Streifen";
            if (g.teile < 1 || g.markiert < 0) return "Teile der Größe";
            if (g.teilstriche != (std::max(g.teile, g.markiert) <= maxTeileBalken))
                return "Teilstriche über der Grenze";
            if (g.markiert > g.teile * maxGanzeProportional) return "Größe über dem Maßstab";
            return {};
        }
        default:
            break;
    }
    if (bild.marken.empty() || bild.marken.size() > maxMarken + 1) return "Zahl der Marken";
    int betont = 0;
    for (const Marke& m : bild.marken) {
        if (m.wert.n <= 0) return "Marke mit Nenner " + zahlAlsText(m.wert.n);
        if (m.wert.z > bild.ganzeRechts * m.wert.n || -m.wert.z > bild.ganzeLinks * m.wert.n)
            return "Marke " + m.beschriftung + " neben dem Maßstab";
        betont += m.betont ? 1 : 0;
    }
    return betont <= 1 ? std::string() : "mehr als eine Marke hervorgehoben";
}

}  // namespace Pruefhilfe
