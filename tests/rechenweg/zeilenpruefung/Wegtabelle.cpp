#include "tests/rechenweg/zeilenpruefung/Wegtabelle.h"

#include "rechenweg/loesung/Loeser.h"

namespace Wegtabelle {

using namespace Rechenweg;

namespace {

// The text as expected; an expectation ending in "…" is compared up to there.
bool passt(const std::string& text, const std::string& erwartet) {
    const std::string ende = "\xE2\x80\xA6";
    if (!erwartet.ends_with(ende)) return text == erwartet;
    return text.starts_with(erwartet.substr(0, erwartet.size() - ende.size()));
}

}  // namespace

Wegurteil WegTest::pruefe(Panel panel, const std::vector<std::string>& aufgabe,
                          const std::string& weg, const Antwort& antwort) {
    loesung_ = loese({panel, aufgabe}, engine_);
    return pruefeRechenweg(loesung_, weg, antwort, engine_);
}

void WegTest::pruefeTabelle(const std::vector<Weg>& wege) {
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.weg);
        const Wegurteil w = pruefe(weg.panel, weg.aufgabe, weg.weg);
        ASSERT_EQ(w.urteile.size(), weg.teile.size()) << w.zusammenfassung;
        for (std::size_t i = 0; i < weg.teile.size(); ++i) {
            SCOPED_TRACE("Teil " + std::to_string(i + 1) + ": " + w.teile[i].text);
            EXPECT_STREQ(markenname(w.urteile[i].marke), markenname(weg.teile[i].marke));
            EXPECT_TRUE(passt(w.urteile[i].notiz, weg.teile[i].notiz)) << w.urteile[i].notiz;
        }
        EXPECT_EQ(w.fertig, weg.fertig);
        EXPECT_TRUE(passt(w.zusammenfassung, weg.zusammenfassung)) << w.zusammenfassung;
    }
}

}  // namespace Wegtabelle
