#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "blatt/Aufgabenblatt.h"
#include "engine/ByteCode.h"

namespace Blatt {

// A sheet kept in a ".quotano" file: JSON in UTF-8,
//   {"art": "Quotano-Aufgabenblatt", "format": 3,
//    "vorgabe": {"blattnummer": 4711, "arten": ["Kuerzen", "Addieren"],
//                "stufe": 2, "anzahl": 10},          (generated sheets only)
//    "aufgaben": [{"panel": "Addieren", "felder": ["1", "6", "1", "3"],
//                  "antwort": ["", "1", "2"],
//                  "rechenweg": "1/6 + 1/3\n= 1/6 + 2/6\n= 1/2"}, …]}
// Field texts are written as the user sees them (anzeigetext) and read as
// the panels read typed text; verdicts are not kept. "rechenweg" holds the
// pupil's own lines as typed and is written only where they are not empty
// (format 2 on); a file of format 1 has none and opens as it always did.
// Format 3 adds the kinds of the window "Weitere Aufgaben"; their quantity
// fields ("20 €") are kept in UTF-8 as typed, their number fields as the
// other kinds' fields. An older file naming one of them, or one of their
// mistakes, is damaged: no earlier version wrote them.
constexpr std::string_view Dateiendung = ".quotano";
constexpr int Dateiformat = 3;
// Larger files are refused before they are parsed; the window can refuse
// them by their size before reading them.
constexpr std::size_t GroessteDateigroesse = 8 * 1024 * 1024;
// Characters of one field, as a line edit holds them, and of a task's
// lines, in UTF-16 units.
constexpr std::size_t GroessteFeldlaenge = 32767;
constexpr std::size_t GroessteWeglaenge = 32767;

std::string alsJson(const Aufgabenblatt& blatt);

struct Leseergebnis {
    std::optional<Aufgabenblatt> blatt;
    // Without a sheet: what is wrong, naming the file, e.g. "„Blatt.quotano“
    // ist keine Aufgabenblatt-Datei (kein gültiges JSON)."
    std::string meldung;
};

// Reads the file's text; dateiname is only used in the message. Every
// task's fields must read as its panel reads them (see feldfehler). A task
// that reads but has no result stays on the sheet, its row marked "Nicht
// prüfbar" (see markiereOhneErgebnis). Never throws.
Leseergebnis liesBlatt(std::string_view text, const std::string& dateiname,
                       MeinParserXY_Math::TermEngine& engine);

// The format a sheet file states ("format"), read without reading its tasks;
// none for a text that is no sheet file.
std::optional<std::int64_t> formatVon(std::string_view text);

}  // namespace Blatt
