#include "rechenweg/Bewertungstext.h"

#include <algorithm>
#include <utility>

#include "rechenweg/Bruchrechnung.h"
#include "rechenweg/Zahltext.h"

namespace Rechenweg {

namespace {

constexpr std::size_t LaengsterTerm = 40;

std::string zahl(Gross wert) { return zahlAlsText(wert); }

// A number standing as an operand: negative ones in parentheses.
std::string faktor(Gross wert) { return wert < 0 ? "(" + zahl(wert) + ")" : zahl(wert); }

std::string bruch(Gross z, Gross n) { return zahl(z) + "/" + zahl(n); }

std::string gemischt(Gross ganz, Gross z, Gross n) { return zahl(ganz) + " " + bruch(z, n); }

std::string operand(Gross z, Gross n) {
    return z < 0 || n < 0 ? "(" + bruch(z, n) + ")" : bruch(z, n);
}

std::string grossAnfang(std::string text) {
    if (text.rfind("\xC3\xBC", 0) == 0) return "\xC3\x9C" + text.substr(2);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string verbunden(const std::vector<Fehlerart>& fehler, const std::string& und) {
    std::string text;
    for (std::size_t i = 0; i < fehler.size(); ++i) {
        if (i > 0) text += i + 1 == fehler.size() ? und : ", ";
        text += bezeichnung(fehler[i]);
    }
    return text;
}

std::string aufgabeText(const Vergleich& v) {
    const auto& t = v.aufgabe;
    switch (v.panel) {
        case Panel::Kuerzen:
        case Panel::Erweitern:
        case Panel::BruchZuGemischt:
            return bruch(t[0], t[1]);
        case Panel::GemischtZuBruch:
            return gemischt(t[0], t[1], t[2]);
        case Panel::Addieren:
            return bruch(t[0], t[1]) + " + " + operand(t[2], t[3]);
        case Panel::Subtrahieren:
            return bruch(t[0], t[1]) + " - " + operand(t[2], t[3]);
        case Panel::Multiplizieren:
            return bruch(t[0], t[1]) + " \xC2\xB7 " + operand(t[2], t[3]);
        case Panel::Dividieren:
            return bruch(t[0], t[1]) + " : " + operand(t[2], t[3]);
        case Panel::Term:
            if (v.term.size() <= LaengsterTerm) return v.term;
            return v.term.substr(0, LaengsterTerm - 1) + "\xE2\x80\xA6";
    }
    return {};
}

std::string antwortText(const Vergleich& v) {
    const auto& a = v.antwort;
    switch (v.panel) {
        case Panel::Erweitern:
            return bruch(a[0], v.ergebnis[1]);
        case Panel::BruchZuGemischt:
            return gemischt(a[0], a[1], a[2]);
        default:
            return bruch(a[0], a[1]);
    }
}

std::string richtigWert(const Vergleich& v) {
    const auto& e = v.ergebnis;
    switch (v.panel) {
        case Panel::Erweitern:
            return bruch(e[0], e[1]);
        case Panel::BruchZuGemischt:
            return gemischt(e[0], e[1], e[2]);
        default:
            return bruch(v.richtig.z, v.richtig.n);
    }
}

std::string hauptnennerHinweis(const Vergleich& v, bool zaehlerAuch) {
    const auto [a, b] = aufgabenbruch(v, 0);
    const auto [c, d] = aufgabenbruch(v, 2);
    if (b == d) {
        const Gross zaehler = v.panel == Panel::Addieren ? a + c : a - c;
        return "Bei gleichen Nennern bleibt der Nenner stehen: " + bruch(zaehler, b) + ".";
    }
    const Gross k = b / ggt(b, d) * d;
    if (!zaehlerAuch) return "Bring die Brüche zuerst auf den Hauptnenner " + zahl(k) + ".";
    return "Erweitere auch die Zähler: " + bruch(a, b) + " = " + bruch(a * (k / b), k) + " und " +
           bruch(c, d) + " = " + bruch(c * (k / d), k) + ".";
}

std::string kehrwertHinweis(const Vergleich& v, const std::string& anfang) {
    const auto& t = v.aufgabe;
    return anfang + bruch(t[0], t[1]) + " \xC2\xB7 " + operand(t[3], t[2]) + ".";
}

std::string erweiternHinweis(const Vergleich& v, const std::string& mitte) {
    const auto& t = v.aufgabe;
    const Gross k = v.ergebnis[1] / t[1];
    return "Die Erweiterungszahl ist " + zahl(v.ergebnis[1]) + " : " + faktor(t[1]) + " = " +
           zahl(k) + "; " + mitte + faktor(t[0]) + " \xC2\xB7 " + faktor(k) + " = " +
           zahl(t[0] * k) + ".";
}

std::string hinweis(const Vergleich& v, Fehlerart fehler) {
    const auto& t = v.aufgabe;
    const auto& a = v.antwort;
    const std::string richtig = richtigWert(v);
    switch (fehler) {
        case Fehlerart::Vorzeichenfehler:
            return "Achte auf das Vorzeichen.";
        case Fehlerart::Kehrwert:
            return "Das ist der Kehrwert des Ergebnisses.";
        case Fehlerart::EinzelnGerechnet:
            return hauptnennerHinweis(v, false);
        case Fehlerart::ZaehlerNichtErweitert:
            return hauptnennerHinweis(v, true);
        case Fehlerart::UeberKreuz:
            return "Rechne Zähler mal Zähler und Nenner mal Nenner: " + faktor(t[0]) +
                   " \xC2\xB7 " + faktor(t[2]) + " = " + zahl(t[0] * t[2]) + " und " +
                   faktor(t[1]) + " \xC2\xB7 " + faktor(t[3]) + " = " + zahl(t[1] * t[3]) + ".";
        case Fehlerart::NennerNichtMultipliziert:
            return "Multipliziere auch die Nenner: " + faktor(t[1]) + " \xC2\xB7 " + faktor(t[3]) +
                   " = " + zahl(t[1] * t[3]) + ".";
        case Fehlerart::OhneKehrwert:
            return kehrwertHinweis(v, "Multipliziere mit dem Kehrwert des zweiten Bruchs: ");
        case Fehlerart::KehrwertVomFalschenBruch:
            return kehrwertHinweis(v, "Nimm nur vom zweiten Bruch den Kehrwert: ");
        case Fehlerart::NurZaehlerGekuerzt:
        case Fehlerart::NurNennerGekuerzt:
            return "Teile Zähler und Nenner durch dieselbe Zahl, am besten durch den ggT " +
                   zahl(ggt(t[0], t[1])) + ".";
        case Fehlerart::NurNennerErweitert:
            return erweiternHinweis(v, "damit wird auch der Zähler multipliziert: ");
        case Fehlerart::ErweiterungszahlAddiert:
            return erweiternHinweis(v, "mit ihr wird multipliziert, nicht addiert: ");
        case Fehlerart::GanzeZahlNichtMalNenner:
        case Fehlerart::MitZaehlerMultipliziert:
            return "Rechne ganze Zahl mal Nenner plus Zähler: " + faktor(t[0]) + " \xC2\xB7 " +
                   faktor(t[2]) + " + " + faktor(t[1]) + " = " + zahl(t[0] * t[2] + t[1]) + ".";
        case Fehlerart::GanzeZahlUndRestVertauscht: {
            const auto& e = v.ergebnis;
            return "Bei " + zahl(e[0] * e[2] + e[1]) + " : " + faktor(e[2]) + " = " + zahl(e[0]) +
                   " Rest " + zahl(e[1]) + " ist " + zahl(e[0]) + " die ganze Zahl und der Rest " +
                   zahl(e[1]) + " der Zähler.";
        }
        case Fehlerart::PunktVorStrich:
            return "Rechne Punkt vor Strich, also mal und geteilt vor plus und minus.";
        case Fehlerart::KlammernNichtBeachtet:
            return "Rechne zuerst, was in den Klammern steht.";
        case Fehlerart::ZaehlerVerrechnet: {
            if (v.panel == Panel::BruchZuGemischt)
                return "Der Nenner " + zahl(a[2]) + " passt, aber richtig ist " + richtig + ".";
            const Gross nenner = v.panel == Panel::Erweitern ? v.ergebnis[1] : a[1];
            return "Mit dem Nenner " + zahl(nenner) + " muss der Zähler " +
                   zahl(v.richtig.z * nenner / v.richtig.n) + " heißen.";
        }
        case Fehlerart::NennerVerrechnet: {
            if (v.panel == Panel::BruchZuGemischt) {
                const Wert teil{v.richtig.z - a[0] * v.richtig.n, v.richtig.n};
                return "Mit dem Zähler " + zahl(a[1]) + " muss der Nenner " +
                       zahl(a[1] * teil.n / teil.z) + " heißen.";
            }
            return "Mit dem Zähler " + zahl(a[0]) + " muss der Nenner " +
                   zahl(a[0] * v.richtig.n / v.richtig.z) + " heißen.";
        }
        case Fehlerart::NichtGekuerzt: {
            const bool gemischtAntwort = v.panel == Panel::BruchZuGemischt;
            const Gross z = gemischtAntwort ? a[1] : a[0];
            const Gross n = gemischtAntwort ? a[2] : a[1];
            const Gross g = ggt(z, n);
            return "Du kannst " + bruch(z, n) + " noch durch " + zahl(g) +
                   " kürzen: " + bruch(z / g, n / g) + ".";
        }
        case Fehlerart::GemischtNichtFertig:
            return "Im Bruch " + bruch(a[1], a[2]) +
                   " steckt noch mindestens ein Ganzes: richtig ist " + richtig + ".";
    }
    return {};
}

// Hints that name no number of the task; the right result follows them.
bool ohneZahlen(Fehlerart art) {
    return art == Fehlerart::Vorzeichenfehler || art == Fehlerart::Kehrwert ||
           art == Fehlerart::PunktVorStrich || art == Fehlerart::KlammernNichtBeachtet;
}

std::string hinweise(const Vergleich& v, const std::vector<Fehlerart>& fehler) {
    std::vector<std::string> saetze;
    for (const Fehlerart art : fehler) {
        std::string satz = hinweis(v, art);
        if (std::find(saetze.begin(), saetze.end(), satz) == saetze.end())
            saetze.push_back(std::move(satz));
    }
    std::string text;
    for (const std::string& satz : saetze) text += " " + satz;
    if (std::all_of(fehler.begin(), fehler.end(), ohneZahlen))
        text += " Richtig ist " + richtigWert(v) + ".";
    return text;
}

}  // namespace

std::string richtigText(const Vergleich& v) {
    return "Richtig! " + aufgabeText(v) + " = " + antwortText(v) + ".";
}

std::string fastText(const Vergleich& v, const std::vector<Fehlerart>& fehler) {
    return "Fast richtig: " + verbunden(fehler, " und ") + "." + hinweise(v, fehler);
}

std::string falschText(const Vergleich& v, const std::vector<Fehlerart>& fehler) {
    const std::string falsch = aufgabeText(v) + " ist nicht " + antwortText(v) + ".";
    if (!v.schueler)
        return "Leider falsch. Ein Bruch mit dem Nenner 0 hat keinen Wert; richtig ist " +
               richtigWert(v) + ".";
    if (fehler.empty())
        return "Leider falsch. " + falsch + " Richtig ist " + richtigWert(v) +
               "; schau dir den Rechenweg an.";
    return "Leider falsch. " + grossAnfang(verbunden(fehler, " oder ")) + ": " + falsch +
           hinweise(v, fehler);
}

std::string nichtPruefbarText(const std::string& grund) {
    return "Nicht prüfbar: Die Aufgabe hat kein Ergebnis (" + grund + ").";
}

std::string eingabefehlerText(const std::string& feldname, const std::string& meldung,
                              std::int32_t position) {
    std::string text = "Eingabefehler im Feld \xE2\x80\x9E" + feldname + "\xE2\x80\x9C: " + meldung;
    if (position > 0) text += " (Position " + zahl(position) + ")";
    return text + ".";
}

}  // namespace Rechenweg
