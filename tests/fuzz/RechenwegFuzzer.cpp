// Feeds arbitrary bytes to the worked solutions and the judgement of an
// answer. The first byte picks the panel; the rest, split at '|', gives the
// panel's task fields and then the pupil's answer fields. Fields are cut to
// a few dozen bytes (a term to 256) so that each input stays fast.
//
// The solution must end at what the panel computes with the engine, its own
// result typed as the answer must be judged "Richtig!" (or, in a form not
// yet finished, almost right or the task given back), any answer must be
// judged without a crash, an input error naming a field and a character
// that exist, and the picture of every step, of the task and of the answer
// beside the result must keep the rules of tests/rechenweg/bild/Bildpruefung.h,
// the solution must be read out without a crash, and a field that does not
// compile must end the written solution in the pupil's words.
//
// Comparing and ordering have no engine result to end at: every "<", "="
// and ">" in their rows must hold, and the result must be the exact order
// of the fractions as read, over exactly the places given.

#include <algorithm>
#include <iterator>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ByteCode.h"
#include "engine/IntegerText.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/bild/Bild.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Vergleichsaufgaben.h"
#include "rechenweg/sprache/Vorlesetext.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/rechenweg/bild/Bildpruefung.h"
#include "tests/rechenweg/loesung/Panelwert.h"
#include "tests/rechenweg/loesung/Vergleichszeilen.h"

namespace {

namespace mp = MeinParserXY_Math;
using namespace Rechenweg;

constexpr Panel Panels[] = {Panel::Kuerzen,         Panel::Erweitern,  Panel::GemischtZuBruch,
                            Panel::BruchZuGemischt, Panel::Addieren,   Panel::Subtrahieren,
                            Panel::Multiplizieren,  Panel::Dividieren, Panel::Term,
                            Panel::Vergleichen,     Panel::Ordnen};
constexpr std::size_t FieldLimit = 32;
constexpr std::size_t TermLimit = 256;

struct Input {
    Aufgabe aufgabe;
    Antwort antwort;
};

// Every piece after the task's fields is an answer field, as many as there
// are: fewer or more than the panel asks for are judged as well.
Input split(Panel panel, std::string_view bytes) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t bar = bytes.find('|', start);
        pieces.push_back(bytes.substr(start, bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    Input input{{panel, {}}, {}};
    const std::size_t taskFields = Rechenweg::feldanzahl(panel);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::size_t limit = panel == Panel::Term && i == 0 ? TermLimit : FieldLimit;
        std::string field(pieces[i].substr(0, limit));
        (i < taskFields ? input.aufgabe.felder : input.antwort.felder).push_back(std::move(field));
    }
    input.aufgabe.felder.resize(taskFields);
    return input;
}

// The characters the answer reader counts: a UTF-8 lead byte starts one
// character and its length is taken on trust, as the reader does.
std::int32_t characterCount(std::string_view text) {
    std::int32_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto c = static_cast<unsigned char>(text[i]);
        i += c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    }
    return count;
}

// The solution ends at the panel's own value, or fails with its reason.
void checkSolution(const Loesung& loesung, const Pruefhilfe::Panelwert& expected,
                   mp::TermEngine& engine) {
    FUZZ_REQUIRE(!loesung.schritte.empty());
    FUZZ_REQUIRE(loesung.hatErgebnis == expected.ok);
    if (expected.ok)
        FUZZ_REQUIRE(loesung.ergebnis == expected.werte);
    else
        FUZZ_REQUIRE(loesung.grund == expected.grund);
    FUZZ_REQUIRE((loesung.schritte.back().art == Schrittart::Fehler) == !expected.ok);
    const std::string& term = loesung.aufgabe.felder[0];
    if (loesung.aufgabe.panel == Panel::Term && !term.empty())
        FUZZ_REQUIRE(engine.TermText == term);
}

int compare(Bruch a, Bruch b) {
    const Gross left = a.z * b.n;
    const Gross right = b.z * a.n;
    return left < right ? -1 : (left > right ? 1 : 0);
}

// Comparing and ordering: exact rows, and the result is the order of the
// fractions as read, equal ones by their places.
void checkComparison(const Loesung& loesung, mp::TermEngine& engine) {
    FUZZ_REQUIRE(!loesung.schritte.empty());
    FUZZ_REQUIRE(Pruefhilfe::falscherVergleich(loesung).empty());
    FUZZ_REQUIRE((loesung.schritte.back().art == Schrittart::Fehler) == !loesung.hatErgebnis);
    const std::vector<std::optional<Bruch>> brueche = vergleichsbrueche(loesung.aufgabe, engine);
    std::vector<std::size_t> given;
    for (std::size_t i = 0; i < brueche.size(); ++i) {
        if (!brueche[i]) continue;
        FUZZ_REQUIRE(brueche[i]->n > 0);
        given.push_back(i);
    }
    if (!loesung.hatErgebnis) {
        FUZZ_REQUIRE(!loesung.grund.empty());
        FUZZ_REQUIRE(brueche.empty() || given.size() < 2);
        return;
    }
    FUZZ_REQUIRE(given.size() >= 2);
    const std::vector<std::int32_t>& e = loesung.ergebnis;
    if (loesung.aufgabe.panel == Panel::Vergleichen) {
        FUZZ_REQUIRE(e == std::vector<std::int32_t>{compare(*brueche[0], *brueche[1])});
        return;
    }
    FUZZ_REQUIRE(e.size() == given.size());
    std::vector<std::size_t> places(e.begin(), e.end());
    for (std::size_t i = 1; i < places.size(); ++i) {
        FUZZ_REQUIRE(places[i] < brueche.size() && brueche[places[i]]);
        const int order = compare(*brueche[places[i - 1]], *brueche[places[i]]);
        FUZZ_REQUIRE(order < 0 || (order == 0 && places[i - 1] < places[i]));
    }
    std::sort(places.begin(), places.end());
    FUZZ_REQUIRE(places == given);
}

// The panel's own result fields typed as the answer.
Antwort ownAnswer(const Loesung& loesung) {
    const std::vector<std::int32_t>& e = loesung.ergebnis;
    switch (loesung.aufgabe.panel) {
        case Panel::Erweitern:
            return {{std::to_string(e[0])}};
        case Panel::BruchZuGemischt:
            return {{std::to_string(e[0]), std::to_string(e[1]), std::to_string(e[2])}};
        default:
            return {{"", std::to_string(e[0]), std::to_string(e[1])}};
    }
}

// Whether the judgement may call the panel's own result "Fast richtig":
// only for what keeps a fraction part from being finished, a reducible one,
// 0 beside a whole number or, where the task rewrites a number, 0 over
// anything but 1, one not below its denominator in a mixed number, a minus
// in both numerator and denominator or in the fraction of a mixed number.
bool ownFormUnfinished(const Loesung& loesung) {
    const Panel panel = loesung.aufgabe.panel;
    if (panel == Panel::Erweitern) return false;
    const auto& e = loesung.ergebnis;
    const bool mixed = panel == Panel::BruchZuGemischt;
    const bool rewrite = panel == Panel::Kuerzen || panel == Panel::GemischtZuBruch || mixed;
    const std::int64_t g = mixed ? e[0] : 0;
    const std::int64_t z = e[mixed ? 1 : 0];
    const std::int64_t n = e[mixed ? 2 : 1];
    const auto magnitude = [](std::int64_t v) { return v < 0 ? -v : v; };
    const bool reducible = magnitude(z) >= 2 && magnitude(n) >= 2 && std::gcd(z, n) > 1;
    const bool zeroOverMore = (g != 0 || rewrite) && z == 0 && magnitude(n) != 1;
    const bool notBelow = z != 0 && magnitude(z) >= magnitude(n) && mixed;
    const bool minusTooMany = (z < 0 && n < 0) || (g != 0 && z != 0 && (z < 0 || n < 0));
    return reducible || zeroOverMore || notBelow || minusTooMany;
}

// The panel's own result is right, almost right for an unfinished form, or,
// where the task rewrites a number and the panel gives it back unfinished,
// the task itself.
void checkOwnResultIsRight(const Loesung& loesung, mp::TermEngine& engine) {
    const Bewertung bewertung = bewerte(loesung, ownAnswer(loesung), engine);
    if (bewertung.urteil == Urteil::FastRichtig ||
        (bewertung.urteil == Urteil::Falsch &&
         bewertung.fehlerbilder == std::vector<std::string>{"Aufgabe abgeschrieben"})) {
        FUZZ_REQUIRE(ownFormUnfinished(loesung));
        return;
    }
    FUZZ_REQUIRE(bewertung.urteil == Urteil::Richtig);
    FUZZ_REQUIRE(bewertung.text.starts_with("Richtig!"));
}

// Any answer: judged without a crash, an input error points into the answer.
void checkAnyAnswer(const Loesung& loesung, const Antwort& antwort, mp::TermEngine& engine) {
    const Bewertung bewertung = bewerte(loesung, antwort, engine);
    if (!loesung.hatErgebnis) FUZZ_REQUIRE(bewertung.urteil == Urteil::NichtPruefbar);
    if (bewertung.urteil != Urteil::Eingabefehler) return;
    const std::size_t fields = antwortfelder(loesung.aufgabe.panel).size();
    FUZZ_REQUIRE(bewertung.feld >= 0 && static_cast<std::size_t>(bewertung.feld) < fields);
    const auto feld = static_cast<std::size_t>(bewertung.feld);
    const std::string_view text =
        feld < antwort.felder.size() ? std::string_view(antwort.felder[feld]) : std::string_view();
    FUZZ_REQUIRE(bewertung.position >= 0 && bewertung.position <= characterCount(text));
    FUZZ_REQUIRE(!bewertung.meldung.empty());
}

// The shape follows the input's length, so that every shape is reached;
// the answer's first two numbers stand for the pupil's fraction.
void checkPictures(const Loesung& loesung, const Antwort& antwort, std::size_t size) {
    const auto form = static_cast<Bildform>(size % 3);
    for (std::size_t i = 0; i < loesung.schritte.size(); ++i)
        FUZZ_REQUIRE(Pruefhilfe::bildfehler(bildDesSchritts(loesung, i, form)).empty());
    FUZZ_REQUIRE(Pruefhilfe::bildfehler(bildDerAufgabe(loesung, form)).empty());
    if (!loesung.hatErgebnis || istWeitereAufgabe(loesung.aufgabe.panel) ||
        loesung.ergebnis.size() != 2 || antwort.felder.size() < 2)
        return;
    std::int32_t z = 0;
    std::int32_t n = 0;
    if (mp::LiesZahl(antwort.felder[0], z) || mp::LiesZahl(antwort.felder[1], n)) return;
    const Bruch richtig{loesung.ergebnis[0], loesung.ergebnis[1]};
    FUZZ_REQUIRE(Pruefhilfe::bildfehler(bildDesVergleichs(richtig, {z, n}, form)).empty());
}

// Every step, the result and the verdict read out: never a fraction bar, in
// each way of reading.
void checkSpoken(const Loesung& loesung, const Antwort& antwort, mp::TermEngine& engine,
                 std::size_t size) {
    const auto weise = static_cast<Sprechweise>(size % 3);
    const Bewertung bewertung = bewerte(loesung, antwort, engine);
    for (const Vorlesezeile& zeile : vorlesezeilen(loesung, bewertung.text, weise)) {
        FUZZ_REQUIRE(!zeile.text.empty());
        FUZZ_REQUIRE(zeile.text.find('/') == std::string::npos);
        FUZZ_REQUIRE(zeile.schritt < static_cast<int>(loesung.schritte.size()));
    }
}

}  // namespace

// The written solution ends with a field that does not compile said in the
// pupil's words.
void checkText(const Loesung& loesung) {
    const std::string text = loesungAlsText(loesung);
    const std::optional<Eingabefehler> fehler = ersterEingabefehler(loesung.aufgabe);
    if (!fehler) return;
    FUZZ_REQUIRE(!loesung.hatErgebnis);
    FUZZ_REQUIRE(!fehler->satz.empty());
    FUZZ_REQUIRE(text.ends_with("Kein Ergebnis: " + eingabefehlerText(*fehler)));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static mp::TermEngine engine;
    const Panel panel = Panels[data[0] % std::size(Panels)];
    const Input input =
        split(panel, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    const Loesung loesung = loese(input.aufgabe, engine);
    if (istWeitereAufgabe(panel)) {
        checkComparison(loesung, engine);
    } else {
        checkSolution(loesung, Pruefhilfe::panelwert(input.aufgabe, engine), engine);
        if (loesung.hatErgebnis) checkOwnResultIsRight(loesung, engine);
    }
    checkAnyAnswer(loesung, input.antwort, engine);
    checkPictures(loesung, input.antwort, size);
    checkSpoken(loesung, input.antwort, engine, size);
    checkText(loesung);
    return 0;
}
