// Feeds arbitrary bytes to the line-by-line check of a pupil's own path.
// The first byte picks the panel; the rest, split at '|', gives the panel's
// task fields and then the path, the answer fields left empty. Task fields
// are cut to a few dozen bytes and the path to a few thousand, so that each
// input stays fast.
//
// Every part gets one mark; a part marked right has the value of the last
// part with a value before it, a part marked wrong another one or none,
// also by a value computed apart from the reader; the task part has the
// value the panel computes;
// the teacher's line is never empty, and the corrected text and the spoken
// path are made without a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/zeilenpruefung/Wegtext.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/Teilwert.h"
#include "tests/rechenweg/loesung/Panelwert.h"

namespace {

namespace mp = MeinParserXY_Math;
using namespace Rechenweg;

constexpr std::size_t FieldLimit = 32;
constexpr std::size_t PathLimit = 4096;

// The value of the task as the panel computes it, where its result fields
// are a numerator and a denominator.
std::optional<Fuzzhilfe::Bruchwert> aufgabenwert(const Aufgabe& aufgabe, mp::TermEngine& engine) {
    if (aufgabe.panel == Panel::BruchZuGemischt) return std::nullopt;
    const Pruefhilfe::Panelwert wert = Pruefhilfe::panelwert(aufgabe, engine);
    if (!wert.ok || wert.werte.size() != 2) return std::nullopt;
    return Fuzzhilfe::detail::normiert(wert.werte[0], wert.werte[1]);
}

// Each mark held against values computed apart from the reader and the check.
void checkValues(const Wegurteil& w, const std::optional<Fuzzhilfe::Bruchwert>& aufgabe) {
    std::optional<Fuzzhilfe::Bruchwert> vorher;
    for (std::size_t i = 0; i < w.teile.size(); ++i) {
        const std::optional<Fuzzhilfe::Bruchwert> wert = Fuzzhilfe::teilwert(w.teile[i]);
        const Teilmarke marke = w.urteile[i].marke;
        if (wert && w.teile[i].wert)
            FUZZ_REQUIRE(w.teile[i].wert->z == wert->z && w.teile[i].wert->n == wert->n);
        if (wert && vorher && (marke == Teilmarke::Richtig || marke == Teilmarke::Weitergerechnet))
            FUZZ_REQUIRE(*wert == *vorher);
        if (wert && vorher && marke == Teilmarke::Falsch) FUZZ_REQUIRE(*wert != *vorher);
        if (wert && aufgabe && marke == Teilmarke::Aufgabe) FUZZ_REQUIRE(*wert == *aufgabe);
        if (marke != Teilmarke::Unlesbar && w.teile[i].wert) vorher = wert;
    }
}

void checkMarks(const Wegurteil& w) {
    FUZZ_REQUIRE(w.urteile.size() == w.teile.size());
    const Schulteil* vorher = nullptr;
    for (std::size_t i = 0; i < w.teile.size(); ++i) {
        const Schulteil& teil = w.teile[i];
        const Teilmarke marke = w.urteile[i].marke;
        if (marke == Teilmarke::Richtig || marke == Teilmarke::Weitergerechnet) {
            FUZZ_REQUIRE(vorher != nullptr && teil.wert && teil.wert == vorher->wert);
        }
        if (marke == Teilmarke::Falsch)
            FUZZ_REQUIRE(vorher != nullptr && teil.wert != vorher->wert);
        if (marke == Teilmarke::Aufgabe || marke == Teilmarke::KeineAufgabe)
            FUZZ_REQUIRE(vorher == nullptr);
        if (marke == Teilmarke::Unlesbar)
            FUZZ_REQUIRE(!teil.term || !teil.fehler.empty() || teil.zuGross);
        if (marke != Teilmarke::Unlesbar && teil.wert) vorher = &teil;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static mp::TermEngine engine;
    const Panel panel = AllePanels[data[0] % AllePanels.size()];
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    Aufgabe aufgabe{panel, {}};
    for (std::size_t i = 0; i < feldanzahl(panel); ++i) {
        const std::size_t bar = rest.find('|');
        aufgabe.felder.emplace_back(rest.substr(0, std::min(bar, FieldLimit)));
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    const std::string_view weg = rest.substr(0, PathLimit);

    const Loesung loesung = loese(aufgabe, engine);
    const Wegurteil w = pruefeRechenweg(loesung, weg, {}, engine);
    checkMarks(w);
    checkValues(w, aufgabenwert(aufgabe, engine));
    FUZZ_REQUIRE(!w.zusammenfassung.empty());
    FUZZ_REQUIRE(!wegAlsText(w).empty());
    for (const Sprechweise weise : {Sprechweise::Schule, Sprechweise::Durch})
        FUZZ_REQUIRE(!sprichWeg(w, weise).empty());
    return 0;
}
