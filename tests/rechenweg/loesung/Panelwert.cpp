#include "tests/rechenweg/loesung/Panelwert.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "engine/Compiler.h"
#include "engine/Evaluators.h"
#include "engine/Fraction.h"
#include "engine/IntegerText.h"
#include "engine/MixedNumber.h"

namespace Pruefhilfe {

namespace mp = MeinParserXY_Math;
using namespace Rechenweg;

namespace {

Panelwert fehler(std::string grund) { return {false, {}, std::move(grund)}; }

std::string rechenfehler(mp::Outcome outcome) {
    return outcome == mp::Outcome::DivisionByZero ? "Division durch Null"
                                                  : "Zahlenbereich überschritten";
}

// Reads fields as the panel does; the reason of the first failure, if any.
class Feldleser {
public:
    explicit Feldleser(mp::TermEngine& engine) : engine_(engine) {}

    std::optional<std::string> term(const std::string& text, std::int32_t& wert) {
        bool usesVar2 = false;
        const std::int32_t nr = mp::Compile(engine_, text, "X", "Y", usesVar2);
        if (engine_.ErrPos != 0)
            return std::string(mp::FehlerText[static_cast<std::size_t>(nr)]) + ", Position " +
                   std::to_string(engine_.ErrPos);
        const mp::Outcome outcome = mp::RechneInt(engine_.CodeBuf, 0, 0, wert);
        if (outcome != mp::Outcome::Ok) return rechenfehler(outcome);
        return std::nullopt;
    }

    static std::optional<std::string> zahl(const std::string& text, std::int32_t& wert) {
        if (mp::LiesZahl(text, wert)) return "Fehler!";
        return std::nullopt;
    }

private:
    mp::TermEngine& engine_;
};

Panelwert zweiBrueche(Panel panel, const std::vector<std::string>& f, mp::TermEngine& engine) {
    Feldleser lies(engine);
    std::int32_t z1 = 0, n1 = 0, z2 = 0, n2 = 0;
    for (const auto& [text, wert] :
         {std::pair{f[0], &z1}, std::pair{f[1], &n1}, std::pair{f[2], &z2}, std::pair{f[3], &n2}})
        if (auto grund = lies.term(text, *wert)) return fehler(*grund);
    if (n1 == 0 || n2 == 0) return fehler("Nenner ist Null!");
    if (panel == Panel::Dividieren && z2 == 0) return fehler("Division durch Null!");
    const auto operation = panel == Panel::Addieren         ? &mp::BruchAdd
                           : panel == Panel::Subtrahieren   ? &mp::BruchSub
                           : panel == Panel::Multiplizieren ? &mp::BruchMult
                                                            : &mp::BruchDivi;
    mp::TBruch r{};
    if (operation({z1, n1}, {z2, n2}, r) != mp::Outcome::Ok) return fehler("Überlauf!");
    return {true, {r.Z, r.N}, {}};
}

}  // namespace

Panelwert panelwert(const Aufgabe& aufgabe, mp::TermEngine& engine) {
    const auto& f = aufgabe.felder;
    Feldleser lies(engine);
    std::int32_t a = 0, b = 0, c = 0;
    mp::TBruch r{};
    switch (aufgabe.panel) {
        case Panel::Kuerzen:
            if (auto g = lies.term(f[0], a)) return fehler(*g);
            if (auto g = lies.term(f[1], b)) return fehler(*g);
            if (b == 0) return fehler("Nenner ist Null!");
            if (mp::Kuerze({a, b}, r) != mp::Outcome::Ok) return fehler("Überlauf!");
            return {true, {r.Z, r.N}, {}};
        case Panel::Erweitern: {
            for (const auto& [text, wert] :
                 {std::pair{f[0], &a}, std::pair{f[1], &b}, std::pair{f[2], &c}})
                if (auto g = Feldleser::zahl(text, *wert)) return fehler(*g);
            if (b == 0 || c == 0) return fehler("Nenner ist Null!");
            if (std::int64_t{c} % b != 0) return fehler("Vielfaches!");
            const std::int64_t z = std::int64_t{c} / b * a;
            if (!std::in_range<std::int32_t>(z)) return fehler("Überlauf!");
            return {true, {static_cast<std::int32_t>(z), c}, {}};
        }
        case Panel::GemischtZuBruch:
            if (auto g = Feldleser::zahl(f[0], a)) return fehler(*g);
            if (auto g = lies.term(f[1], b)) return fehler(*g);
            if (auto g = lies.term(f[2], c)) return fehler(*g);
            if (c == 0) return fehler("Nenner ist Null!");
            if (mp::GemischtZuBruch(a, {b, c}, r) != mp::Outcome::Ok) return fehler("Überlauf!");
            return {true, {r.Z, r.N}, {}};
        case Panel::BruchZuGemischt: {
            if (auto g = lies.term(f[0], a)) return fehler(*g);
            if (auto g = lies.term(f[1], b)) return fehler(*g);
            if (b == 0) return fehler("Nenner ist Null!");
            std::int32_t ganz = 0;
            if (mp::BruchZuGemischt({a, b}, ganz, r) != mp::Outcome::Ok) return fehler("Überlauf!");
            return {true, {ganz, r.Z, r.N}, {}};
        }
        case Panel::Term: {
            if (f[0].empty()) return fehler("Funktionsterm leer!");
            engine.TermText = f[0];
            bool usesVar2 = false;
            const std::int32_t nr = mp::Compile(engine, engine.TermText, "x", "y", usesVar2);
            if (engine.ErrPos != 0)
                return fehler("Fehler im Term! Position: " + std::to_string(engine.ErrPos) +
                              "  Art: " + mp::FehlerText[static_cast<std::size_t>(nr)]);
            const mp::Outcome outcome = mp::RechneBruch(engine.CodeBuf, 0, 0, r);
            if (outcome != mp::Outcome::Ok)
                return fehler("Fehler im Term! Art: " + rechenfehler(outcome));
            return {true, {r.Z, r.N}, {}};
        }
        default:
            return zweiBrueche(aufgabe.panel, f, engine);
    }
}

}  // namespace Pruefhilfe
