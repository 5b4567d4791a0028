// Feeds arbitrary bytes to the reader of ".quotano" files as the text of a
// file. Reading must never crash or throw; a file that is refused gets a
// message; a sheet that reads states a format this program reads, is
// checked (its rows' own lines too), and what it writes reads again to the
// same sheet, lines included, and the same text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "blatt/Blattdatei.h"
#include "blatt/Pruefung.h"
#include "blatt/Zusammenfassung.h"
#include "engine/ByteCode.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MeinParserXY_Math::TermEngine engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Blatt::Leseergebnis gelesen = Blatt::liesBlatt(text, "fuzz.quotano", engine);
    const std::optional<std::int64_t> format = Blatt::formatVon(text);
    if (!gelesen.blatt) {
        FUZZ_REQUIRE(!gelesen.meldung.empty());
        return 0;
    }
    FUZZ_REQUIRE(gelesen.meldung.empty());
    FUZZ_REQUIRE(format && *format >= 1 && *format <= Blatt::Dateiformat);
    Blatt::Aufgabenblatt& blatt = *gelesen.blatt;
    Blatt::pruefeAlle(blatt, engine);
    for (const Blatt::Aufgabenzeile& zeile : blatt.zeilen())
        FUZZ_REQUIRE(zeile.wegurteil.has_value() == Blatt::hatRechenweg(zeile));
    const Blatt::Zusammenfassung zusammenfassung = Blatt::fasseZusammen(blatt);
    FUZZ_REQUIRE(zusammenfassung.aufgaben == static_cast<int>(blatt.zeilen().size()));
    FUZZ_REQUIRE(!Blatt::zusammenfassungstext(zusammenfassung).empty());

    const std::string geschrieben = Blatt::alsJson(blatt);
    const Blatt::Leseergebnis wieder = Blatt::liesBlatt(geschrieben, "fuzz.quotano", engine);
    FUZZ_REQUIRE(wieder.blatt.has_value());
    FUZZ_REQUIRE(Blatt::gleicherInhalt(*wieder.blatt, blatt));
    FUZZ_REQUIRE(Blatt::alsJson(*wieder.blatt) == geschrieben);
    return 0;
}
