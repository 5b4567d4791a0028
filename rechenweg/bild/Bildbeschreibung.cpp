#include "rechenweg/bild/Bildbeschreibung.h"

#include <vector>

#include "rechenweg/bild/Bildwerte.h"
#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/sprache/Zahlwort.h"

namespace Rechenweg {
namespace {

// The parts of a strip that draws them, whose denominators are at most
// maxTeileBalken: "3 Viertel", "1 Halbes", "5 Ganze".
std::string anteil(Gross z, Gross n) {
    if (n == 1) return zahlAlsText(z) + (z == 1 ? " Ganzes" : " Ganze");
    if (n == 2) return zahlAlsText(z) + (z == 1 ? " Halbes" : " Halbe");
    return zahlAlsText(z) + " " + nennerwort(n);
}

// "jedes Viertel", "jede Hälfte", "jedes Ganze", as anteil.
std::string jederTeil(Gross n) {
    if (n == 1) return "jedes Ganze";
    if (n == 2) return "jede Hälfte";
    return "jedes " + nennerwort(n);
}

const char* farbname(Bildfarbe farbe) {
    switch (farbe) {
        case Bildfarbe::Erster:
            return "in der Farbe des ersten Bruchs";
        case Bildfarbe::Zweiter:
            return "in der Farbe des zweiten Bruchs";
        case Bildfarbe::Schueler:
            return "in der Farbe deines Ergebnisses";
        default:
            return "in der Farbe des Ergebnisses";
    }
}

std::string zusammenfassung(const Streifen& streifen) {
    const Bruch alt = streifen.wert;
    const Gross g = streifen.gruppe;
    return "je " + zahlAlsText(g) + " Teile werden zu einem zusammengefasst, " +
           anteil(betrag(alt.z), alt.n) + (betrag(alt.z) == 1 ? " ist " : " sind ") +
           anteil(betrag(alt.z) / g, alt.n / g);
}

std::string verfeinerung(const Streifen& streifen) {
    const Bruch neu = streifen.wert;
    const Gross k = streifen.gruppe;
    const Gross altZ = betrag(neu.z) / k;
    return jederTeil(neu.n / k) + " wird in " + zahlAlsText(k) + " Teile geteilt, " +
           anteil(altZ, neu.n / k) + (altZ == 1 ? " ist " : " sind ") +
           anteil(betrag(neu.z), neu.n);
}

std::string teile(Gross anzahl) { return zahlAlsText(anzahl) + (anzahl == 1 ? " Teil" : " Teile"); }

// "3 davon gefärbt", "3 davon in der Farbe des ersten Bruchs und 2 in der
// Farbe des zweiten Bruchs gefärbt"; with several wholes "11 Teile gefärbt".
std::string gefaerbtText(const Streifen& streifen, bool davon, const std::string& ort = "") {
    const std::vector<Faerbung>& laeufe = streifen.faerbungen;
    if (laeufe.empty()) return davon ? "keiner davon gefärbt" : "kein Teil" + ort + " gefärbt";
    std::string text;
    for (std::size_t i = 0; i < laeufe.size(); ++i) {
        if (i > 0) text += i + 1 == laeufe.size() ? " und " : ", ";
        if (i > 0 || davon)
            text += zahlAlsText(laeufe[i].anzahl) + (i == 0 ? " davon" : "");
        else
            text += teile(laeufe[i].anzahl);
        if (laeufe.size() > 1) text += std::string(" ") + farbname(laeufe[i].farbe);
    }
    return text + ort + " gefärbt";
}

// Only for a strip that draws its parts.
std::string gruppenText(const Streifen& streifen, Gruppierung gruppierung) {
    if (streifen.teileJeGanzes == 0 || streifen.gruppe <= 1) return "";
    switch (gruppierung) {
        case Gruppierung::Zusammenfassen:
            return "; " + zusammenfassung(streifen);
        case Gruppierung::Verfeinern:
            return "; " + verfeinerung(streifen);
        default:
            return "";
    }
}

// The line of a picture with negative values is a "Zahlengerade".
const char* linienname(const Bild& bild) {
    return bild.ganzeLinks > 0 ? "Zahlengerade" : "Zahlenstrahl";
}

// A strip of a whole number counts wholes: "3 Balken ganz gefärbt, 3 Ganze".
std::string ganzeText(const Streifen& streifen, const Bild& bild) {
    const Gross ganze = streifen.ganze;
    const std::string anzahl = anteil(betrag(streifen.wert.z), 1);
    switch (bild.form) {
        case Bildform::Zahlenstrahl:
            return linienname(bild) +
                   (streifen.wert.z < 0
                        ? " von -" + zahlAlsText(ganze) + " bis 0, " + anzahl +
                              " links von 0 gefärbt, der Wert ist negativ"
                        : " von 0 bis " + zahlAlsText(ganze) + ", " + anzahl + " gefärbt");
        case Bildform::Kreis:
            return (ganze == 1 ? std::string("Kreis") : zahlAlsText(ganze) + " Kreise") +
                   " ganz gefärbt, " + anzahl;
        case Bildform::Balken:
            break;
    }
    return (ganze == 1 ? std::string("Balken") : zahlAlsText(ganze) + " Balken") +
           " ganz gefärbt, " + anzahl;
}

std::string streifenText(const Streifen& streifen, const Bild& bild, Gruppierung gruppierung) {
    const Bildform form = bild.form;
    const bool negativ = streifen.wert.z < 0;
    const Gross ganze = streifen.ganze;
    const std::string links = negativ ? " links von 0" : "";
    const std::string minus = negativ ? ", der Wert ist negativ" : "";
    if (streifen.teileJeGanzes == 1 && streifen.wert.z != 0) return ganzeText(streifen, bild);
    if (streifen.teileJeGanzes == 0) {
        const std::string wert = bruchText({betrag(streifen.wert.z), streifen.wert.n});
        if (form == Bildform::Zahlenstrahl)
            return std::string("Strecke ohne Teilstriche auf ") +
                   (bild.ganzeLinks > 0 ? "der Zahlengerade, " : "dem Zahlenstrahl, ") + wert +
                   (negativ ? links + minus : " rechts von 0");
        if (ganze == 1) return "Balken ohne Teilstriche, " + wert + " davon gefärbt";
        return "Balken über " + zahlAlsText(ganze) + " Ganze ohne Teilstriche, " + wert +
               " Ganze gefärbt";
    }
    const std::string geteilt =
        streifen.teileJeGanzes == 1
            ? ", "
            : " in " + zahlAlsText(streifen.teileJeGanzes) + " gleiche Teile geteilt, ";
    std::string text;
    switch (form) {
        case Bildform::Zahlenstrahl:
            text = linienname(bild) + std::string(" ") +
                   (negativ ? "von -" + zahlAlsText(ganze) + " bis 0"
                            : "von 0 bis " + zahlAlsText(ganze)) +
                   (streifen.teileJeGanzes == 1 ? ", " : ", jedes Ganze" + geteilt) +
                   gefaerbtText(streifen, false, links) + minus;
            break;
        default: {
            const bool kreis = form == Bildform::Kreis;
            const std::string eines = kreis ? "Kreis" : "Balken";
            if (ganze == 1) {
                text = eines + geteilt + gefaerbtText(streifen, true);
                break;
            }
            const bool ganzeTeile = streifen.teileJeGanzes == 1;
            text = zahlAlsText(ganze) + (kreis ? " Kreise" : " Balken") +
                   (ganzeTeile ? ", " : ", jeder" + geteilt) + gefaerbtText(streifen, ganzeTeile);
        }
    }
    return text + gruppenText(streifen, gruppierung);
}

std::string anteileText(const Bild& bild, Gruppierung gruppierung) {
    std::string text;
    for (const Streifen& streifen : bild.streifen) {
        if (!text.empty()) text += ". ";
        if (bild.streifen.size() > 1) text += streifen.beschriftung + ": ";
        text += streifenText(streifen, bild, gruppierung);
    }
    return text;
}

std::string flaechenText(const Flaechenmodell& f) {
    const auto anzahl = [](Gross n, const char* eine, const char* mehrere) {
        return zahlAlsText(n) + (n == 1 ? eine : mehrere);
    };
    return "Quadrat in " + anzahl(f.spalten, " Spalte", " Spalten") + " und " +
           anzahl(f.zeilen, " Zeile", " Zeilen") + " geteilt, " +
           anzahl(f.gefaerbteSpalten, " Spalte", " Spalten") + " und " +
           anzahl(f.gefaerbteZeilen, " Zeile", " Zeilen") + " gefärbt, " +
           zahlAlsText(f.gefaerbteSpalten * f.gefaerbteZeilen) + " von " +
           zahlAlsText(f.spalten * f.zeilen) + " Feldern doppelt gefärbt";
}

std::string messenText(const Bild& bild) {
    const Messung& m = bild.messung;
    std::string text = bild.streifen.front().beschriftung +
                       " auf dem Zahlenstrahl, gemessen mit Sprüngen der Länge " +
                       bruchText(m.sprung) + ": ";
    if (m.ganzeSpruenge == 0)
        return text + "kein ganzer Sprung, nur " + bruchText(m.rest) + " Sprung";
    text +=
        zahlAlsText(m.ganzeSpruenge) + (m.ganzeSpruenge == 1 ? " ganzer Sprung" : " ganze Sprünge");
    if (m.rest.z != 0) text += " und " + bruchText(m.rest) + " Sprung";
    return text;
}

std::string teilenText(const Bild& bild) {
    const Teilung& t = bild.teilung;
    return bild.streifen.front().beschriftung + " im Balken in " + zahlAlsText(t.anteile) +
           " gleiche Teile geteilt, 1 davon hervorgehoben: " + t.satz;
}

std::string markenText(const Bild& bild) {
    std::string text = linienname(bild) + std::string(" von ") + zahlAlsText(-bild.ganzeLinks) +
                       " bis " + zahlAlsText(bild.ganzeRechts) + " mit ";
    std::string betont;
    for (std::size_t i = 0; i < bild.marken.size(); ++i) {
        const Marke& marke = bild.marken[i];
        if (i > 0) text += i + 1 == bild.marken.size() ? " und " : ", ";
        text += marke.beschriftung;
        if (marke.betont) betont = marke.beschriftung;
    }
    if (!betont.empty()) return text + ", hervorgehoben " + betont;
    return text + " markiert";
}

// "Balken für 20 € in 4 gleiche Teile geteilt, 3 davon markiert: 15 €; 1
// Teil ist 5 €", with the whole or the marked part asked: "Balken für das
// gesuchte Ganze …", "… 3 davon markiert: gesucht".
std::string groessenText(const Groessenbalken& g) {
    const auto genannt = [](const std::string& text, const char* gesucht) {
        return text == "?" ? std::string(gesucht) : text;
    };
    std::string text = "Balken";
    if (!g.ganzes.empty()) text += " für " + genannt(g.ganzes, "das gesuchte Ganze");
    if (!g.teilstriche) {
        text += " ohne Teilstriche, " + bruchText({g.markiert, g.teile}) + " davon markiert";
    } else {
        if (g.teile > 1) text += " in " + zahlAlsText(g.teile) + " gleiche Teile geteilt";
        text += ", ";
        if (g.markiert == 0)
            text += g.teile == 1 ? "nichts markiert" : "keiner davon markiert";
        else if (g.markiert > g.teile)
            text += zahlAlsText(g.markiert) + " solche Teile markiert";
        else if (g.teile == 1)
            text += "ganz markiert";
        else
            text += zahlAlsText(g.markiert) + " davon markiert";
    }
    if (!g.markierterTeil.empty()) text += ": " + genannt(g.markierterTeil, "gesucht");
    // A single part that is not repeated is the whole.
    if (!g.teil.empty() && (g.teile > 1 || g.markiert > 1)) text += "; 1 Teil ist " + g.teil;
    return text;
}

}  // namespace

std::string beschreibe(const Bild& bild, Gruppierung gruppierung) {
    std::string text;
    switch (bild.art) {
        case Bildart::Keins:
            return "Kein Bild: " + bild.hinweis;
        case Bildart::Anteile:
            text = anteileText(bild, gruppierung);
            break;
        case Bildart::Flaeche:
            text = flaechenText(bild.flaeche);
            break;
        case Bildart::Messen:
            text = messenText(bild);
            break;
        case Bildart::Teilen:
            text = teilenText(bild);
            break;
        case Bildart::Zahlenstrahl:
            text = markenText(bild);
            break;
        case Bildart::Groesse:
            text = groessenText(bild.groesse);
            break;
    }
    if (!bild.hinweis.empty()) text += " (" + bild.hinweis + ")";
    return text;
}

}  // namespace Rechenweg
