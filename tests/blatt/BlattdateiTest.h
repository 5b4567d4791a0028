#pragma once

#include <gtest/gtest.h>

#include <string>

#include "blatt/Blattdatei.h"

namespace Blatt {

class BlattdateiTest : public ::testing::Test {
protected:
    Leseergebnis lies(const std::string& text) { return liesBlatt(text, "Blatt.quotano", engine_); }

    // The text of a file of the format with the given tasks.
    static std::string datei(const std::string& aufgaben, int format = 1) {
        return R"({"art": "Quotano-Aufgabenblatt", "format": )" + std::to_string(format) +
               R"(, "aufgaben": [)" + aufgaben + "]}";
    }

    MeinParserXY_Math::TermEngine engine_;
};

}  // namespace Blatt
