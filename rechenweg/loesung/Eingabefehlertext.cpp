#include "rechenweg/loesung/Eingabefehlertext.h"

#include <string>

#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/FeldLeser.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Vergleichszahl.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {

namespace mp = MeinParserXY_Math;

namespace {

const std::string Strich = " \xE2\x80\x93 ";  // " – "

std::string inAnfuehrung(std::string_view text) {
    return "\xE2\x80\x9E" + anzeigetext(text) + "\xE2\x80\x9C";
}

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
bool istBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A sign of an operation as the grammar reads it, the school signs included.
bool istRechenzeichen(char c) {
    const int g = mp::GrammarChar(static_cast<unsigned char>(c));
    return g == '+' || g == '-' || g == '*' || g == '/';
}

std::string kleingeschrieben(std::string_view text) {
    std::string klein(text);
    for (char& c : klein)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return klein;
}

// The field text with every character seen through positions 1-based.
class Feldtext {
public:
    explicit Feldtext(std::string_view text) : text_(text) {}

    std::size_t laenge() const { return text_.size(); }
    // The character at a 1-based position, '\0' outside the text.
    char an(std::size_t position) const {
        return position >= 1 && position <= text_.size() ? text_[position - 1] : '\0';
    }
    std::string_view teil(std::size_t von, std::size_t bis) const {
        return text_.substr(von - 1, bis - von);
    }
    // The first position from `von` on whose character does not pass.
    template <class Test>
    std::size_t bisNicht(std::size_t von, Test test) const {
        while (von <= text_.size() && test(an(von))) ++von;
        return von;
    }
    // The first position of the run of passing characters that ends before `bis`.
    template <class Test>
    std::size_t anfangVor(std::size_t bis, Test test) const {
        while (bis > 1 && test(an(bis - 1))) --bis;
        return bis;
    }

private:
    std::string_view text_;
};

std::optional<std::int32_t> zahl(std::string_view ziffern) {
    if (ziffern.empty() || ziffern.size() > 9) return std::nullopt;
    std::int32_t wert = 0;
    for (const char c : ziffern) wert = wert * 10 + (c - '0');
    return wert;
}

// "1 1/2" around the blank at `stelle`: a whole number (with a minus sign as
// a sign in front), the blank, a fraction of two whole numbers.
std::optional<std::string> gemischteZahl(const Feldtext& t, std::size_t stelle) {
    const std::size_t ganzAnfang = t.anfangVor(stelle, istZiffer);
    const std::size_t zAnfang = stelle + 1;
    const std::size_t strich = t.bisNicht(zAnfang, istZiffer);
    if (t.an(strich) != '/') return std::nullopt;
    const std::size_t nEnde = t.bisNicht(strich + 1, istZiffer);
    const char danach = t.an(nEnde);
    if (istBuchstabe(danach) || danach == '(' || danach == '.' || danach == ',')
        return std::nullopt;
    const bool negativ =
        t.an(ganzAnfang - 1) == '-' &&
        (ganzAnfang == 2 || istRechenzeichen(t.an(ganzAnfang - 2)) || t.an(ganzAnfang - 2) == '(');
    if (ganzAnfang > 1 && !negativ && !istRechenzeichen(t.an(ganzAnfang - 1)) &&
        t.an(ganzAnfang - 1) != '(')
        return std::nullopt;
    const auto g = zahl(t.teil(ganzAnfang, stelle));
    const auto z = zahl(t.teil(zAnfang, strich));
    const auto n = zahl(t.teil(strich + 1, nEnde));
    if (!g || !z || !n || *n == 0) return std::nullopt;
    const Gross zaehler = Gross{*g} * *n + *z;
    const std::string minus = negativ ? "-" : "";
    const std::string summe = zahlAlsText(*g) + "+" + zahlAlsText(*z) + "/" + zahlAlsText(*n);
    return "Eine gemischte Zahl schreibst du im Term als Bruch (" + minus + zahlAlsText(zaehler) +
           "/" + zahlAlsText(*n) + ") oder in Klammern (" + (negativ ? "-(" + summe + ")" : summe) +
           ")";
}

// The nesting of parentheses before the position.
int klammertiefe(const Feldtext& t, std::size_t stelle) {
    int tiefe = 0;
    for (std::size_t i = 1; i < stelle; ++i) {
        if (t.an(i) == '(') ++tiefe;
        if (t.an(i) == ')') --tiefe;
    }
    return tiefe;
}

Eingabefehler ohneFeldname(std::string_view text, mp::CompileError fehler, std::int32_t position) {
    const Feldtext t(text);
    const auto stelle = static_cast<std::size_t>(position);
    const std::string an = "An Position " + std::to_string(position);
    const char c = t.an(stelle);
    if (text.empty()) return {"Das Feld ist leer", std::nullopt};
    if (fehler == mp::CodeBufferFull)
        return {"Der Term ist zu lang: so viel kann der Rechner nicht auf einmal ausrechnen",
                std::nullopt};
    if (c == ' ') {
        if (auto gemischt = gemischteZahl(t, stelle)) return {*gemischt, std::nullopt};
        std::string ohne;
        for (const char z : text)
            if (z != ' ') ohne += z;
        return {an + " steht ein Leerzeichen" + Strich + "schreib den Term ohne Leerzeichen",
                anzeigetext(ohne)};
    }
    const std::size_t nameAnfang = t.anfangVor(stelle, istBuchstabe);
    if (nameAnfang < stelle) {
        const std::string name = kleingeschrieben(t.teil(nameAnfang, stelle));
        if (name != "x" && name != "y" && name != "abs")
            return {"An Position " + std::to_string(nameAnfang) + " steht " +
                        inAnfuehrung(t.teil(nameAnfang, stelle)) + Strich +
                        "das kennt der Term nicht; erlaubt sind Zahlen, x, y und abs(…)",
                    std::nullopt};
        if (name == "abs")
            return {an + " fehlt die Klammer \xE2\x80\x9E(\xE2\x80\x9C nach abs", std::nullopt};
    }
    if (fehler == mp::NestedTooDeeply)
        return {an + " stehen zu viele Klammern ineinander (höchstens " +
                    std::to_string(mp::MaxNesting) + ")",
                std::nullopt};
    if (stelle > t.laenge()) {
        if (fehler == mp::CloseParenExpected)
            return {"Am Ende fehlt eine Klammer \xE2\x80\x9E)\xE2\x80\x9C", std::nullopt};
        return {"Am Ende fehlt noch eine Zahl", std::nullopt};
    }
    if (c == ',' || c == '.')
        return {an + " steht " + (c == ',' ? "ein Komma" : "ein Punkt") + Strich +
                    "eine Kommazahl schreibst du im Term als Bruch, 0,5 zum Beispiel als 1/2",
                std::nullopt};
    if (istZiffer(c)) {
        const std::size_t anfang = t.anfangVor(stelle, istZiffer);
        const char davor = t.an(anfang - 1);
        if (anfang == stelle && (istBuchstabe(davor) || davor == ')'))
            return {an + " fehlt ein Rechenzeichen vor " + inAnfuehrung(std::string(1, c)),
                    std::nullopt};
        const char folgt = t.an(t.bisNicht(anfang, istZiffer));
        if (anfang == stelle && (folgt == 'x' || folgt == 'X'))
            return {"An Position " + std::to_string(anfang) + " steht keine gültige Zahl",
                    std::nullopt};
        return {"Die Zahl an Position " + std::to_string(anfang) +
                    " passt nicht in den Zahlenbereich " + std::string(Zahlenbereich),
                std::nullopt};
    }
    if (c == ')') {
        if (klammertiefe(t, stelle) <= 0)
            return {an + " steht eine Klammer \xE2\x80\x9E)\xE2\x80\x9C zu viel", std::nullopt};
        return {an + " fehlt eine Zahl vor der Klammer \xE2\x80\x9E)\xE2\x80\x9C", std::nullopt};
    }
    if (istRechenzeichen(c))
        return {an + " fehlt eine Zahl vor " + inAnfuehrung(std::string(1, c)), std::nullopt};
    if (c == '(' || istBuchstabe(c)) {
        const std::size_t ende = istBuchstabe(c) ? t.bisNicht(stelle, istBuchstabe) : stelle + 1;
        return {an + " fehlt ein Rechenzeichen vor " + inAnfuehrung(t.teil(stelle, ende)),
                std::nullopt};
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || byte == 0x80)
        return {an + " steht ein Zeichen, das nicht in einen Term gehört", std::nullopt};
    return {an + " steht " + inAnfuehrung(std::string(1, c)) + Strich +
                "das gehört nicht in einen Term",
            std::nullopt};
}

}  // namespace

Eingabefehler eingabefehler(std::string_view feldtext, mp::CompileError fehler,
                            std::int32_t position, std::string_view feldname) {
    Eingabefehler ergebnis = ohneFeldname(feldtext, fehler, position);
    if (feldname.empty()) return ergebnis;
    const std::string name = "\xE2\x80\x9E" + std::string(feldname) + "\xE2\x80\x9C";
    if (feldtext.empty()) return {"Das Feld " + name + " ist leer", std::nullopt};
    ergebnis.satz += " (im Feld " + name + ")";
    return ergebnis;
}

std::string eingabefehlerText(const Eingabefehler& fehler) {
    if (!fehler.vorschlag) return fehler.satz;
    return fehler.satz + ": " + *fehler.vorschlag;
}

std::optional<Eingabefehler> ersterEingabefehler(const Aufgabe& aufgabe) {
    mp::TermEngine engine;
    bool usesVar2 = false;
    if (aufgabe.panel == Panel::Term) {
        const std::string term = feldtext(aufgabe, 0);
        if (term.empty()) return eingabefehler(term, mp::OperandExpected, 1);
        const mp::CompileError fehler = mp::Compile(engine, term, "x", "y", usesVar2);
        if (engine.ErrPos == 0) return std::nullopt;
        return eingabefehler(term, fehler, engine.ErrPos);
    }
    const auto felder = aufgabenfelder(aufgabe.panel);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (feldBleibtUngelesen(aufgabe, i)) continue;
        const std::string text = feldtext(aufgabe, i);
        if (felder[i].nurGanzzahl) {
            if (!liesGanzzahlfeld(text).gelesen) return std::nullopt;
            continue;
        }
        const mp::CompileError fehler = mp::Compile(engine, text, "X", "Y", usesVar2);
        if (engine.ErrPos != 0) return eingabefehler(text, fehler, engine.ErrPos, felder[i].name);
        if (!liesTermfeld(engine, text).gelesen) return std::nullopt;
    }
    return std::nullopt;
}

std::string keinErgebnisSatz(const Loesung& loesung) {
    if (const std::optional<Eingabefehler> fehler = ersterEingabefehler(loesung.aufgabe))
        return eingabefehlerText(*fehler);
    return grundAlsSatz(loesung.grund);
}

}  // namespace Rechenweg
