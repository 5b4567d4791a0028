#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BewertungTest.h"

namespace Pruefhilfe {

inline constexpr Rechenweg::Urteil Unpruefbar = Rechenweg::Urteil::NichtPruefbar;

// The task's fields of up to six numbers written "-2 3/4", "2/8" or "3";
// a whole number is typed over the denominator 1.
inline std::vector<std::string> felderVon(const std::vector<std::string>& zahlen,
                                          std::size_t plaetze) {
    std::vector<std::string> felder;
    for (const std::string& zahl : zahlen) {
        const std::size_t strich = zahl.find('/');
        const std::size_t blank = zahl.find(' ');
        if (strich == std::string::npos) {
            felder.insert(felder.end(), {"", zahl, "1"});
            continue;
        }
        const std::size_t anfang = blank == std::string::npos ? 0 : blank + 1;
        felder.push_back(blank == std::string::npos ? "" : zahl.substr(0, blank));
        felder.push_back(zahl.substr(anfang, strich - anfang));
        felder.push_back(zahl.substr(strich + 1));
    }
    felder.resize(3 * plaetze);
    return felder;
}

// A task, one answer field, the verdict, its mistakes and, where it matters,
// the text the verdict begins with.
struct Antwortfall {
    std::vector<std::string> aufgabe;
    std::string antwort;
    Rechenweg::Urteil urteil;
    Labels fehlerbilder;
    std::string anfang;
};

class WeiterebewertungTest : public BewertungTest {
protected:
    void pruefeFaelle(Rechenweg::Panel panel, const std::vector<Antwortfall>& faelle) {
        for (const Antwortfall& fall : faelle) {
            SCOPED_TRACE(fall.antwort);
            const std::vector<std::string> aufgabe =
                panel == Rechenweg::Panel::Vergleichen ? felderVon(fall.aufgabe, 2)
                : panel == Rechenweg::Panel::Ordnen    ? felderVon(fall.aufgabe, 6)
                                                       : fall.aufgabe;
            const Rechenweg::Bewertung b = pruefe(panel, aufgabe, {fall.antwort});
            EXPECT_EQ(b.urteil, fall.urteil) << b.text;
            EXPECT_EQ(b.fehlerbilder, fall.fehlerbilder) << b.text;
            EXPECT_EQ(b.text.substr(0, fall.anfang.size()), fall.anfang);
        }
    }
};

}  // namespace Pruefhilfe
