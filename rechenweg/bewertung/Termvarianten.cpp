#include "rechenweg/bewertung/Termvarianten.h"

#include <cstddef>
#include <string>

#include "engine/Compiler.h"
#include "engine/Evaluators.h"
#include "engine/IntegerText.h"

namespace Rechenweg {

namespace mp = MeinParserXY_Math;

namespace {

constexpr std::size_t LaengsteKonstante = 255;

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
bool istGrossbuchstabe(char c) { return c >= 'A' && c <= 'Z'; }

// Reads the term as the compiler does, but applies + - * / at one level of
// parentheses strictly in the order they stand. As in the compiled code, a
// constant that begins a product and is divided by a constant other than
// zero is one fraction, as a pupil reads "1/3"; "a/2/3" is still (a/2)/3.
// After ":" a constant over a constant is one fraction too: "1/2:1/4" is 2.
class Linksrechner {
public:
    explicit Linksrechner(std::string_view term) : term_(term) {}

    std::optional<Wert> rechne() {
        auto wert = ausdruck();
        if (stelle_ != term_.size()) return std::nullopt;
        return wert;
    }

private:
    // The character as the compiler reads it: ":" "·" "×" are "/" and "*".
    char zeichen() const {
        if (stelle_ >= term_.size()) return '\0';
        return static_cast<char>(mp::GrammarChar(static_cast<unsigned char>(term_[stelle_])));
    }

    std::optional<Wert> ausdruck() {
        auto wert = faktor(Bruch::Erlaubt);
        while (wert) {
            const char op = zeichen();
            if (op != '+' && op != '-' && op != '*' && op != '/') break;
            const bool doppelpunkt = term_[stelle_] == ':';
            ++stelle_;
            const auto rechts = faktor(op == '+' || op == '-' ? Bruch::Erlaubt
                                       : doppelpunkt          ? Bruch::NachDoppelpunkt
                                                              : Bruch::Nicht);
            if (!rechts) return std::nullopt;
            wert = op == '+'   ? plus(*wert, *rechts)
                   : op == '-' ? minus(*wert, *rechts)
                   : op == '*' ? mal(*wert, *rechts)
                               : durch(*wert, *rechts);
        }
        return wert;
    }

    // Whether a constant at the start of the factor may begin a fraction;
    // after ":" its denominator is a constant without a sign, as the
    // compiler reads it.
    enum class Bruch { Nicht, Erlaubt, NachDoppelpunkt };

    std::optional<Wert> faktor(Bruch bruchErlaubt) {
        const bool negiert = zeichen() == '-';
        if (negiert) ++stelle_;
        if (istZiffer(zeichen())) {
            const auto zaehler = konstante(negiert);
            if (!zaehler || bruchErlaubt == Bruch::Nicht) return zaehler;
            return bruch(*zaehler, bruchErlaubt);
        }
        const auto wert = ohneVorzeichen();
        if (!wert || !negiert) return wert;
        return negativ(*wert);
    }

    std::optional<Wert> ohneVorzeichen() {
        if (zeichen() == '(') {
            ++stelle_;
            const auto wert = ausdruck();
            if (zeichen() != ')') return std::nullopt;
            ++stelle_;
            return wert;
        }
        std::string name;
        for (; istGrossbuchstabe(zeichen()); ++stelle_) name += zeichen();
        if (name == "X" || name == "Y") return Wert{};
        if (name != "ABS") return std::nullopt;
        const auto wert = faktor(Bruch::Nicht);
        if (!wert) return std::nullopt;
        return betragVon(*wert);
    }

    // The constant just read over a following "/" or ":" and constant (which
    // may carry its own minus sign) as one fraction; after ":" only over "/"
    // and a constant without a sign. A divisor of zero is left to the
    // division in order.
    std::optional<Wert> bruch(Wert zaehler, Bruch art) {
        const std::size_t davor = stelle_;
        const bool strich = stelle_ < term_.size() && term_[stelle_] == '/';
        if (art == Bruch::NachDoppelpunkt ? !strich : zeichen() != '/') return zaehler;
        ++stelle_;
        const bool negiert = art == Bruch::Erlaubt && zeichen() == '-';
        if (negiert) ++stelle_;
        if (istZiffer(zeichen())) {
            const auto nenner = konstante(negiert);
            if (!nenner) return std::nullopt;
            if (nenner->z != 0) return durch(zaehler, *nenner);
        }
        stelle_ = davor;
        return zaehler;
    }

    // The constant reaches as far as the integer scan reads, the sign
    // belonging to it.
    std::optional<Wert> konstante(bool negiert) {
        std::string probe(term_.substr(stelle_, LaengsteKonstante));
        probe += '?';
        const auto laenge = static_cast<std::size_t>(mp::ScanneZahl(probe).stopPos - 1);
        std::string text = negiert ? "-" : "";
        text += term_.substr(stelle_, laenge);
        stelle_ += laenge;
        const mp::ScanResult scan = mp::ScanneZahl(text);
        if (scan.stopPos != 0) return std::nullopt;
        return Wert{scan.value, 1};
    }

    std::string_view term_;
    std::size_t stelle_ = 0;
};

}  // namespace

std::optional<Wert> linksNachRechts(std::string_view term) { return Linksrechner(term).rechne(); }

std::optional<Wert> ohneKlammern(mp::TermEngine& engine, std::string_view term) {
    std::string ohne;
    ohne.reserve(term.size());
    for (const char c : term)
        if (c != '(' && c != ')') ohne += c;
    bool usesVar2 = false;
    mp::Compile(engine, ohne, "x", "y", usesVar2);
    if (engine.ErrPos != 0) return std::nullopt;
    mp::TBruch ergebnis{};
    if (mp::RechneBruch(engine.CodeBuf, 0, 0, ergebnis) != mp::Outcome::Ok) return std::nullopt;
    return wertVon(ergebnis.Z, ergebnis.N);
}

}  // namespace Rechenweg
