// Random tasks of every panel: the program's own worked solution, typed
// back line by line in school notation with the signs a pupil may use, is
// right in every part and in its result.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"
#include "tests/rechenweg/loesung/Panelwert.h"
#include "tests/rechenweg/zeilenpruefung/Schultext.h"
#include "tests/rechenweg/zeilenpruefung/Wegtabelle.h"

namespace {

namespace mp = MeinParserXY_Math;
using namespace Rechenweg;

class Zufall {
public:
    explicit Zufall(unsigned seed) : gen_(seed) {}

    int bis(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

    std::string feld() {
        switch (bis(10)) {
            case 0:
                return "0";
            case 1:
                return std::to_string(bis(2000) - 1000);
            case 2:
                return std::to_string(bis(100000) + 1);
            default:
                return std::to_string(bis(41) - 20);
        }
    }

    // A term of the term panel as school notation writes it: whole numbers,
    // the four operations, fractions, brackets and a minus in front.
    std::string term(int tiefe) {
        if (tiefe == 0 || bis(10) < 3) return zahl();
        switch (bis(7)) {
            case 0:
                return "(" + term(tiefe - 1) + ")";
            case 1:
                return "-(" + term(tiefe - 1) + ")";
            default: {
                static const char ops[] = {'+', '-', '*', '/', ':'};
                return term(tiefe - 1) + ops[bis(5)] + term(tiefe - 1);
            }
        }
    }

    Pruefhilfe::Schreibwahl wahl() {
        return [this](int n) { return bis(n); };
    }

private:
    std::string zahl() {
        switch (bis(6)) {
            case 0:
                return "0";
            case 1:
                return std::to_string(bis(200) + 1);
            default:
                return std::to_string(bis(12) + 1);
        }
    }

    std::mt19937 gen_;
};

// The part as written, without its brackets and the minus of 0; "(8)/(2)"
// is written as 8/2.
std::string ohneKlammern(const Schulterm& term, std::int32_t i) {
    const Schulknoten& k = term.knoten[static_cast<std::size_t>(i)];
    const auto zahlDarin = [&](std::int32_t j) -> const Schulknoten* {
        while (term.knoten[static_cast<std::size_t>(j)].art == Schulknotenart::Klammer)
            j = term.knoten[static_cast<std::size_t>(j)].links;
        const Schulknoten& z = term.knoten[static_cast<std::size_t>(j)];
        return z.art == Schulknotenart::Zahl ? &z : nullptr;
    };
    const auto zahl = [](Gross g) { return zahlAlsText(g); };
    switch (k.art) {
        case Schulknotenart::Zahl:
            return zahl(k.a);
        case Schulknotenart::Bruch:
            return zahl(k.a) + "/" + zahl(k.b);
        case Schulknotenart::Gemischt:
            return zahl(k.a) + " " + zahl(k.b) + "/" + zahl(k.c);
        case Schulknotenart::Klammer:
            return ohneKlammern(term, k.links);
        case Schulknotenart::Gegenzahl: {
            const std::string innen = ohneKlammern(term, k.links);
            return innen == "0" ? innen : "-" + innen;
        }
        default:
            break;
    }
    const Schulknoten* oben = zahlDarin(k.links);
    const Schulknoten* unten = zahlDarin(k.rechts);
    if (k.art == Schulknotenart::Bruchstrich && oben != nullptr && unten != nullptr)
        return zahl(oben->a) + "/" + zahl(unten->a);
    static const char* const zeichen[] = {"", "", "", "+", "-", "*", ":", "/"};
    return "(" + ohneKlammern(term, k.links) + zeichen[static_cast<int>(k.art)] +
           ohneKlammern(term, k.rechts) + ")";
}

// The part is written as the one before, up to blanks, the spelling of
// signs, brackets and the minus of 0.
bool wieVorher(const Schulteil& vorher, const Schulteil& teil) {
    return vorher.term && teil.term &&
           ohneKlammern(*vorher.term, vorher.term->wurzel) ==
               ohneKlammern(*teil.term, teil.term->wurzel);
}

// Whether the check takes the typed path as right in every part and at its end;
// a task without a result has no path to type and counts as right.
bool pruefeEigenenWeg(const Aufgabe& aufgabe, Zufall& zufall, mp::TermEngine& engine) {
    const Loesung loesung = loese(aufgabe, engine);
    if (!Pruefhilfe::panelwert(aufgabe, engine).ok) return true;
    const std::optional<std::string> weg = Pruefhilfe::eigenerWeg(loesung, zufall.wahl());
    SCOPED_TRACE(aufgabeAlsText(loesung) + "\n" + weg.value_or("(nicht zu tippen)"));
    EXPECT_TRUE(weg.has_value());
    if (!weg) return false;
    const Wegurteil urteil = pruefeRechenweg(loesung, *weg, {}, engine);
    EXPECT_EQ(urteil.urteile.size(), urteil.teile.size());
    bool richtig = !urteil.urteile.empty() && urteil.urteile.size() == urteil.teile.size();
    for (std::size_t i = 0; richtig && i < urteil.urteile.size(); ++i) {
        const Teilmarke erwartet = i == 0 ? Teilmarke::Aufgabe : Teilmarke::Richtig;
        EXPECT_STREQ(Wegtabelle::markenname(urteil.urteile[i].marke),
                     Wegtabelle::markenname(erwartet))
            << "Teil " << i + 1 << ": " << urteil.teile[i].text << " — " << urteil.urteile[i].notiz;
        richtig = urteil.urteile[i].marke == erwartet;
        // Every step of the worked solution has its school words.
        if (i > 0 && !wieVorher(urteil.teile[i - 1], urteil.teile[i])) {
            EXPECT_NE(urteil.urteile[i].notiz, "")
                << urteil.teile[i - 1].text << " = " << urteil.teile[i].text;
        }
    }
    EXPECT_TRUE(urteil.fertig) << urteil.zusammenfassung;
    EXPECT_EQ(urteil.ergebnis.urteil, Urteil::Richtig) << urteil.ergebnis.text;
    return richtig && urteil.fertig && urteil.ergebnis.urteil == Urteil::Richtig;
}

TEST(EigenerWeg, JedesPanelIstZeileFuerZeileRichtig) {
    Zufall zufall(20270102);
    mp::TermEngine engine;
    for (int i = 0; i < 4000; ++i) {
        const Panel panel = AllePanels[static_cast<std::size_t>(i) % (AllePanels.size() - 1)];
        Aufgabe aufgabe{panel, {}};
        for (std::size_t k = 0; k < feldanzahl(panel); ++k) {
            std::string feld = zufall.feld();
            // The book writes a sign only before the whole number of a mixed number.
            if (panel == Panel::GemischtZuBruch && k > 0 && feld.starts_with('-')) feld.erase(0, 1);
            aufgabe.felder.push_back(feld);
        }
        if (!pruefeEigenenWeg(aufgabe, zufall, engine)) return;
    }
}

TEST(EigenerWeg, JederTermIstZeileFuerZeileRichtig) {
    Zufall zufall(35);
    mp::TermEngine engine;
    for (int i = 0; i < 3000; ++i)
        if (!pruefeEigenenWeg({Panel::Term, {zufall.term(4)}}, zufall, engine)) return;
}

}  // namespace
