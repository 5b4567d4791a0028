#include "rechenweg/bewertung/Bewertungstext.h"

#include <algorithm>
#include <utility>

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"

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
            if (v.termSchulform.size() <= LaengsterTerm) return v.termSchulform;
            return v.termSchulform.substr(0, LaengsterTerm - 1) + "\xE2\x80\xA6";
        // Judged with their own texts (Vergleichsbewertung, Groessenbewertung).
        case Panel::Vergleichen:
        case Panel::Ordnen:
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
        case Panel::AnteilVonGroesse:
            break;
    }
    return {};
}

std::string antwortText(const Vergleich& v) {
    const Schuelerzahl& a = v.antwort;
    std::string text = a.mitGanz ? zahl(a.ganz) : std::string();
    if (!a.mitBruch) return text;
    if (a.mitGanz) text += " ";
    return text + (a.mitNenner ? bruch(a.z, a.n) : zahl(a.z));
}

// The pupil's number with the sizes of its fraction part: -2 -3/4 as -2 3/4.
std::string ohneMinusImBruch(const Schuelerzahl& a) {
    const std::string teil = bruch(betrag(a.z), betrag(a.n));
    return a.mitGanz && a.ganz != 0 ? zahl(a.ganz) + " " + teil : teil;
}

// Each negative fraction of the task with its minus: "7/(-10) = -7/10",
// "-7/10 ist negativ".
std::string minusDerBrueche(const Vergleich& v) {
    std::vector<std::string> teile;
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        const Gross z = v.aufgabe[i];
        const Gross n = v.aufgabe[i + 1];
        if ((z < 0) == (n < 0) || z == 0) continue;
        if (n < 0) {
            teile.push_back(zahl(z) + "/(" + zahl(n) + ") = " + bruch(-z, -n));
        } else {
            teile.push_back(bruch(z, n) + " ist negativ");
        }
    }
    std::string text;
    for (const std::string& teil : teile) text += (text.empty() ? "" : " und ") + teil;
    return text;
}

// The rule for a minus written once too often, as it follows "Fast richtig: ".
std::string minusRegel(const Schuelerzahl& a) {
    const std::string richtig = ohneMinusImBruch(a);
    if (a.z < 0 && a.n < 0) return "Minus durch Minus ist Plus: " + richtig;
    if (a.ganz < 0) return "das Minus steht nur vor der ganzen Zahl: " + richtig;
    return "in einer gemischten Zahl steht kein Minus im Bruch: " + richtig;
}

std::string kuerzHinweis(Gross z, Gross n) {
    if (z == 0) return "Ein Bruch mit dem Zähler 0 ist 0.";
    const Gross g = kuerzungszahl(z, n);
    if (g == 1) return bruch(z, n) + " ist schon vollständig gekürzt.";
    return "Teile Zähler und Nenner durch ihren ggT " + zahl(g) + ".";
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

// The reciprocal keeps its sign in front: the reciprocal of -5/7 is -7/5.
std::string kehrwertHinweis(const Vergleich& v, const std::string& anfang) {
    const auto [a, b] = aufgabenbruch(v, 0);
    const auto [c, d] = aufgabenbruch(v, 2);
    const Gross kehrZ = c < 0 ? -d : d;
    const std::string kehrwert = betrag(c) == 1 ? faktor(kehrZ) : operand(kehrZ, betrag(c));
    return anfang + bruch(a, b) + " \xC2\xB7 " + kehrwert + ".";
}

// "2 · 4 + 3 = 11" for the mixed number -2 3/4 of the task, by the sizes.
std::string ganzeMalNenner(const std::vector<Gross>& t) {
    const Gross ganz = betrag(t[0]);
    const Gross z = betrag(t[1]);
    const Gross n = betrag(t[2]);
    std::string text = "Rechne ganze Zahl mal Nenner plus Zähler: " + zahl(ganz) + " \xC2\xB7 " +
                       zahl(n) + " + " + zahl(z) + " = " + zahl(ganz * n + z);
    if (t[0] < 0) text += ", das Minus bleibt davor";
    return text + ".";
}

// What the task still asks for when its own numbers come back.
std::string umformHinweis(const Vergleich& v) {
    const auto& t = v.aufgabe;
    switch (v.panel) {
        case Panel::GemischtZuBruch:
            return ganzeMalNenner(t);
        case Panel::BruchZuGemischt:
            if (t[0] != 0 && betrag(t[0]) >= betrag(t[1])) {
                const Gross z = betrag(t[0]);
                const Gross n = betrag(t[1]);
                std::string text = "Teile den Zähler durch den Nenner: " + zahl(z) + " : " +
                                   zahl(n) + " = " + zahl(z / n) + " Rest " + zahl(z % n);
                if ((t[0] < 0) != (t[1] < 0)) text += ", das Minus kommt vor die ganze Zahl";
                return text + ".";
            }
            return kuerzHinweis(t[0], t[1]);
        default:
            return kuerzHinweis(t[0], t[1]);
    }
}

// The sum, difference, product or quotient the pupil worked out instead.
std::string andereRechnung(const Vergleich& v, const char* was, const std::string& weiter) {
    return antwortText(v) + " ist " + was + ". " + weiter;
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
    const Schuelerzahl& a = v.antwort;
    const std::string& richtig = v.richtigText;
    switch (fehler) {
        // Named with their own texts (Vergleichsbewertung, Groessenbewertung).
        case Fehlerart::GroessererNennerGroesser:
        case Fehlerart::ZaehlerVerglichen:
        case Fehlerart::RestBisEinsVerglichen:
        case Fehlerart::NegativeNachBetrag:
        case Fehlerart::ZaehlerUndNennerVertauscht:
        case Fehlerart::TeilUndGanzesVerwechselt:
        case Fehlerart::EinheitVergessen:
        case Fehlerart::EinheitNichtUmgerechnet:
            break;
        case Fehlerart::Vorzeichenfehler:
            return "Achte auf das Vorzeichen.";
        case Fehlerart::VorzeichenNichtBeachtet:
            return "Rechne mit dem Minus: " + minusDerBrueche(v) + ".";
        case Fehlerart::AddiertStattMultipliziert:
            return andereRechnung(
                v, "die Summe",
                "Rechne Zähler mal Zähler und Nenner mal Nenner: " + faktor(t[0]) + " \xC2\xB7 " +
                    faktor(t[2]) + " = " + zahl(t[0] * t[2]) + " und " + faktor(t[1]) +
                    " \xC2\xB7 " + faktor(t[3]) + " = " + zahl(t[1] * t[3]) + ".");
        case Fehlerart::MultipliziertStattAddiert:
            return andereRechnung(v, "das Produkt", hauptnennerHinweis(v, false));
        case Fehlerart::DividiertStattSubtrahiert:
            return andereRechnung(v, "der Quotient", hauptnennerHinweis(v, false));
        case Fehlerart::SubtrahiertStattDividiert:
            return andereRechnung(
                v, "die Differenz",
                kehrwertHinweis(v, "Multipliziere mit dem Kehrwert des zweiten Bruchs: "));
        case Fehlerart::ErweitertStattGekuerzt:
            return "Du hast erweitert statt gekürzt: " + aufgabeText(v) + " = " + antwortText(v) +
                   ". " + kuerzHinweis(t[0], t[1]);
        case Fehlerart::GemischtStattBruch:
            return antwortText(v) + " ist eine gemischte Zahl, gesucht ist ein Bruch. " +
                   ganzeMalNenner(t);
        case Fehlerart::AufgabeAbgeschrieben:
            return "Das ist noch die Aufgabe: " + aufgabeText(v) + ". " + umformHinweis(v);
        case Fehlerart::MinusDurchMinus:
        case Fehlerart::MinusImBruchteil:
            return grossAnfang(minusRegel(a)) + ".";
        case Fehlerart::Kehrwert:
            return "Das ist der Kehrwert des Ergebnisses.";
        case Fehlerart::EinzelnGerechnet:
        case Fehlerart::NennerAddiert:
            return hauptnennerHinweis(v, false);
        case Fehlerart::MinusVorDerKlammer:
            return "Das Minus vor der Klammer gilt für alles, was in ihr steht.";
        case Fehlerart::MinusDerGemischtenZahl:
            return "Das Minus einer gemischten Zahl gilt für die ganze Zahl und den Bruch.";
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
            return ganzeMalNenner(t);
        case Fehlerart::GanzeZahlUndRestVertauscht: {
            const auto& e = v.ergebnis;
            const Gross ganz = betrag(e[0]);
            return "Bei " + zahl(ganz * e[2] + e[1]) + " : " + zahl(e[2]) + " = " + zahl(ganz) +
                   " Rest " + zahl(e[1]) + " ist " + zahl(ganz) + " die ganze Zahl und der Rest " +
                   zahl(e[1]) + " der Zähler.";
        }
        case Fehlerart::PunktVorStrich:
            return "Rechne Punkt vor Strich, also mal und geteilt vor plus und minus.";
        case Fehlerart::KlammernNichtBeachtet:
            return "Rechne zuerst, was in den Klammern steht.";
        case Fehlerart::ZaehlerVerrechnet:
            // A whole result is named; the expand panel's denominator is given.
            if (v.richtig.n == 1 && v.panel != Panel::Erweitern)
                return "Richtig ist " + richtig + ".";
            return "Mit dem Nenner " + zahl(a.n) + " muss der Zähler " +
                   zahl(v.richtig.z * (a.n / v.richtig.n)) + " heißen.";
        case Fehlerart::NennerVerrechnet:
            if (v.richtig.n == 1) return "Richtig ist " + richtig + ".";
            return "Mit dem Zähler " + zahl(a.z) + " muss der Nenner " +
                   zahl(v.richtig.n * (a.z / v.richtig.z)) + " heißen.";
        case Fehlerart::NichtGekuerzt: {
            if (a.z == 0) return bruch(a.z, a.n) + " ist 0, schreib einfach " + zahl(a.ganz) + ".";
            const Gross g = ggt(a.z, a.n);
            return "Du kannst " + bruch(a.z, a.n) + " noch durch " + zahl(g) +
                   " kürzen: " + bruch(a.z / g, a.n / g) + ".";
        }
        case Fehlerart::GemischtNichtFertig:
            return "Im Bruch " + bruch(a.z, a.n) +
                   " steckt noch mindestens ein Ganzes, richtig ist " + richtig + ".";
    }
    return {};
}

// Hints that name no number of the task; the right result follows them.
bool ohneZahlen(Fehlerart art) {
    return art == Fehlerart::Vorzeichenfehler || art == Fehlerart::Kehrwert ||
           art == Fehlerart::PunktVorStrich || art == Fehlerart::KlammernNichtBeachtet ||
           art == Fehlerart::MinusVorDerKlammer || art == Fehlerart::MinusDerGemischtenZahl;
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
        text += " Richtig ist " + v.richtigText + ".";
    return text;
}

}  // namespace

std::string richtigText(const Vergleich& v) {
    return "Richtig! " + aufgabeText(v) + " = " + antwortText(v) + ".";
}

std::string fastText(const Vergleich& v, const std::vector<Fehlerart>& fehler) {
    // A minus written once too often is said as the rule itself.
    if (fehler.size() == 1 &&
        (fehler[0] == Fehlerart::MinusDurchMinus || fehler[0] == Fehlerart::MinusImBruchteil)) {
        return "Fast richtig: " + minusRegel(v.antwort) + ".";
    }
    return "Fast richtig: " + verbunden(fehler, " und ") + "." + hinweise(v, fehler);
}

std::string falschText(const Vergleich& v, const std::vector<Fehlerart>& fehler) {
    const std::string falsch = aufgabeText(v) + " ist nicht " + antwortText(v) + ".";
    if (!v.schueler)
        return "Leider falsch. Ein Bruch mit dem Nenner 0 hat keinen Wert; richtig ist " +
               v.richtigText + ".";
    if (fehler.empty()) return "Leider falsch. " + falsch + " Richtig ist " + v.richtigText + ".";
    if (fehler == std::vector{Fehlerart::VorzeichenNichtBeachtet})
        return "Leider falsch. Vorzeichen nicht beachtet: " + minusDerBrueche(v) + ". " + falsch;
    return "Leider falsch. " + grossAnfang(verbunden(fehler, " oder ")) + ": " + falsch +
           hinweise(v, fehler);
}

std::string formFalschText(const Vergleich& v, Fehlerart fehler) {
    return "Leider falsch. " + hinweis(v, fehler);
}

std::string nichtPruefbarText(const std::string& grundSatz) {
    return "Nicht prüfbar: Die Aufgabe hat kein Ergebnis. " + grundSatz;
}

}  // namespace Rechenweg
