#include "rechenweg/Bildbeschreibung.h"

#include <cctype>
#include <vector>

#include "rechenweg/Bildwerte.h"
#include "rechenweg/Bruchrechnung.h"
#include "rechenweg/Zahltext.h"

namespace Rechenweg {
namespace {

// "Drittel", "Zwanzigstel", "Einundsiebzigstel" for 3 to 100.
std::string nennerWort(Gross n) {
    static const char* const bisNeunzehn[] = {
        "",         "",         "",         "drit",     "vier",     "fünf",    "sechs",
        "sieb",     "ach",      "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
        "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    static const char* const einer[] = {"",     "ein",   "zwei",   "drei", "vier",
                                        "fünf", "sechs", "sieben", "acht", "neun"};
    static const char* const zehner[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                         "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
    std::string wort;
    if (n < 20) {
        wort = std::string(bisNeunzehn[static_cast<int>(n)]) + "tel";
    } else if (n == 100) {
        wort = "hundertstel";
    } else {
        const int e = static_cast<int>(n % 10);
        if (e != 0) wort = std::string(einer[e]) + "und";
        wort += std::string(zehner[static_cast<int>(n / 10)]) + "stel";
    }
    wort[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(wort[0])));
    return wort;
}

// "3 Viertel", "1 Halbes", "5 Ganze"; beyond 100ths "3/840".
std::string anteil(Gross z, Gross n) {
    if (n > 100) return zahlAlsText(z) + "/" + zahlAlsText(n);
    if (n == 1) return zahlAlsText(z) + (z == 1 ? " Ganzes" : " Ganze");
    if (n == 2) return zahlAlsText(z) + (z == 1 ? " Halbes" : " Halbe");
    return zahlAlsText(z) + " " + nennerWort(n);
}

// "jedes Viertel", "jede Hälfte", "jedes Ganze".
std::string jederTeil(Gross n) {
    if (n == 1) return "jedes Ganze";
    if (n == 2) return "jede Hälfte";
    if (n > 100) return "jeder Teil 1/" + zahlAlsText(n);
    return "jedes " + nennerWort(n);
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

// "3 davon gefärbt", "3 davon in der Farbe des ersten Bruchs und 2 in der
// Farbe des zweiten Bruchs gefärbt"; `wort` is "davon" or "Teile".
std::string gefaerbtText(const Streifen& streifen, const std::string& wort) {
    if (streifen.faerbungen.empty())
        return wort == "davon" ? "keiner davon gefärbt" : "keiner gefärbt";
    if (streifen.faerbungen.size() == 1)
        return zahlAlsText(streifen.faerbungen.front().anzahl) + " " + wort + " gefärbt";
    std::string text;
    for (std::size_t i = 0; i < streifen.faerbungen.size(); ++i) {
        const Faerbung& f = streifen.faerbungen[i];
        if (i > 0) text += i + 1 == streifen.faerbungen.size() ? " und " : ", ";
        text += zahlAlsText(f.anzahl) + (i == 0 ? " " + wort + " " : " ") + farbname(f.farbe);
    }
    return text + " gefärbt";
}

std::string streifenText(const Streifen& streifen, Bildform form) {
    const bool negativ = streifen.wert.z < 0;
    if (streifen.teileJeGanzes == 0) {
        const std::string wert = bruchText({betrag(streifen.wert.z), streifen.wert.n});
        if (form == Bildform::Zahlenstrahl)
            return std::string("Strecke ohne Teilstriche auf dem Zahlenstrahl, ") + wert +
                   (negativ ? " links von 0, der Wert ist negativ" : " rechts von 0");
        return (form == Bildform::Kreis ? "Kreis" : "Balken") + std::string(" ohne Teilstriche, ") +
               wert + " davon gefärbt";
    }
    const std::string teile =
        " in " + zahlAlsText(streifen.teileJeGanzes) + " gleiche Teile geteilt, ";
    const Gross ganze = streifen.ganze;
    switch (form) {
        case Bildform::Zahlenstrahl: {
            const std::string bis = negativ ? "von -" + zahlAlsText(ganze) + " bis 0"
                                            : "von 0 bis " + zahlAlsText(ganze);
            return "Zahlenstrahl " + bis + ", jedes Ganze" + teile +
                   gefaerbtText(streifen, "Teile") +
                   (negativ ? " links von 0, der Wert ist negativ" : "");
        }
        case Bildform::Kreis:
            if (ganze == 1) return "Kreis" + teile + gefaerbtText(streifen, "davon");
            return zahlAlsText(ganze) + " Kreise, jeder" + teile + gefaerbtText(streifen, "Teile");
        default:
            if (ganze == 1) return "Balken" + teile + gefaerbtText(streifen, "davon");
            return zahlAlsText(ganze) + " Balken, jeder" + teile + gefaerbtText(streifen, "Teile");
    }
}

std::string anteileText(const Bild& bild) {
    std::string text;
    for (const Streifen& streifen : bild.streifen) {
        if (!text.empty()) text += "; ";
        if (bild.streifen.size() > 1) text += streifen.beschriftung + ": ";
        text += streifenText(streifen, bild.form);
    }
    return text;
}

std::string flaechenText(const Flaechenmodell& f) {
    return "Quadrat in " + zahlAlsText(f.spalten) + " Spalten und " + zahlAlsText(f.zeilen) +
           " Zeilen geteilt, " + zahlAlsText(f.gefaerbteSpalten) + " Spalten und " +
           zahlAlsText(f.gefaerbteZeilen) + " Zeilen gefärbt, " +
           zahlAlsText(f.gefaerbteSpalten * f.gefaerbteZeilen) + " von " +
           zahlAlsText(f.spalten * f.zeilen) + " Feldern doppelt gefärbt";
}

std::string messenText(const Bild& bild) {
    const Messung& m = bild.messung;
    std::string text = bild.streifen.front().beschriftung +
                       " auf dem Zahlenstrahl, gemessen mit Sprüngen der Länge " +
                       bruchText(m.sprung) + ": " + zahlAlsText(m.ganzeSpruenge) +
                       (m.ganzeSpruenge == 1 ? " ganzer Sprung" : " ganze Sprünge");
    if (m.rest.z != 0) text += " und " + bruchText(m.rest) + " Sprung";
    return text;
}

std::string markenText(const Bild& bild) {
    std::string text = "Zahlenstrahl von " + zahlAlsText(-bild.ganzeLinks) + " bis " +
                       zahlAlsText(bild.ganzeRechts) + " mit ";
    std::string betont;
    for (std::size_t i = 0; i < bild.marken.size(); ++i) {
        const Marke& marke = bild.marken[i];
        if (i > 0) text += i + 1 == bild.marken.size() ? " und " : ", ";
        text += marke.beschriftung;
        if (marke.betont) betont = marke.beschriftung;
    }
    if (!betont.empty()) text += ", hervorgehoben " + betont;
    return text;
}

}  // namespace

std::string beschreibe(const Bild& bild) {
    std::string text;
    switch (bild.art) {
        case Bildart::Keins:
            return "Kein Bild: " + bild.hinweis;
        case Bildart::Anteile:
            text = anteileText(bild);
            break;
        case Bildart::Flaeche:
            text = flaechenText(bild.flaeche);
            break;
        case Bildart::Messen:
            text = messenText(bild);
            break;
        case Bildart::Zahlenstrahl:
            text = markenText(bild);
            break;
    }
    if (!bild.hinweis.empty()) text += " (" + bild.hinweis + ")";
    return text;
}

std::string zusammenfassung(const Streifen& streifen) {
    const Bruch alt = streifen.wert;
    const Gross g = streifen.gruppe;
    return "je " + zahlAlsText(g) +
           " Teile werden zu einem zusammengefasst: " + anteil(betrag(alt.z), alt.n) +
           (betrag(alt.z) == 1 ? " ist " : " sind ") + anteil(betrag(alt.z) / g, alt.n / g);
}

std::string verfeinerung(const Streifen& streifen) {
    const Bruch neu = streifen.wert;
    const Gross k = streifen.gruppe;
    const Gross altZ = betrag(neu.z) / k;
    return jederTeil(neu.n / k) + " wird in " + zahlAlsText(k) +
           " Teile geteilt: " + anteil(altZ, neu.n / k) + (altZ == 1 ? " ist " : " sind ") +
           anteil(betrag(neu.z), neu.n);
}

}  // namespace Rechenweg
