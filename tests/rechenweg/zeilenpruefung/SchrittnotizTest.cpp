// The margin note of a step from one part to the next of equal value.
#include "rechenweg/zeilenpruefung/Schrittnotiz.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace Rechenweg;

struct Schritt {
    const char* vorher;
    const char* nachher;
    const char* notiz;
};

void PrintTo(const Schritt& s, std::ostream* os) { *os << s.vorher << " = " << s.nachher; }

std::string notizZu(const Schritt& s) {
    const Schulteil vorher = leseSchulterm(s.vorher);
    const Schulteil nachher = leseSchulterm(s.nachher);
    EXPECT_TRUE(vorher.term && nachher.term) << vorher.fehler << nachher.fehler;
    if (!vorher.term || !nachher.term) return "(unlesbar)";
    return schrittnotiz(*vorher.term, *nachher.term);
}

class Schrittnotiz : public testing::TestWithParam<Schritt> {};

TEST_P(Schrittnotiz, NenntWasGetanWurde) {
    const Schritt& s = GetParam();
    EXPECT_EQ(notizZu(s), s.notiz) << s.vorher << " = " << s.nachher;
}

// One operation on its own, named in full.
INSTANTIATE_TEST_SUITE_P(
    EineRechnung, Schrittnotiz,
    testing::Values(
        Schritt{"3/4", "15/20", "erweitert mit 5"}, Schritt{"12/16", "3/4", "gekürzt durch 4"},
        Schritt{"12/16", "(12 : 4)/(16 : 4)", "gekürzt durch 4"},
        Schritt{"3/4", "(3 · 5)/(4 · 5)", "erweitert mit 5"},
        Schritt{"3/4", "(3 · 1)/(4 · 1)", "erweitert mit 1"},
        Schritt{"0 4/8", "4/8", "in einen Bruch umgewandelt"},
        Schritt{"−3/4", "(−3 · 5)/(4 · 5)", "erweitert mit 5"},
        Schritt{"6/3", "2", "gekürzt durch 3"},
        Schritt{"1/2 + 1/3", "3/6 + 2/6", "auf den Hauptnenner 6 gebracht"},
        Schritt{"1/6 + 1/4", "(1 · 2)/(6 · 2) + (1 · 3)/(4 · 3)",
                "auf den Hauptnenner 12 gebracht"},
        Schritt{"1/6 + 1/4", "4/24 + 6/24", "auf den gemeinsamen Nenner 24 gebracht"},
        Schritt{"2 − 1/3", "6/3 − 1/3", "auf den Hauptnenner 3 gebracht"},
        Schritt{"1/2 + 1/3 − 1/4", "6/12 + 4/12 − 3/12", "auf den Hauptnenner 12 gebracht"},
        Schritt{"3/6 + 2/6", "5/6", "Zähler addiert"},
        Schritt{"5/6 − 2/6", "3/6", "Zähler subtrahiert"},
        Schritt{"1/6 − 5/6", "−4/6", "Zähler subtrahiert"},
        Schritt{"3/6 + 2/6", "(3 + 2)/6", "auf einen Bruchstrich geschrieben"},
        Schritt{"(3 + 2)/6", "5/6", "Zähler addiert"}, Schritt{"3 + 20", "23", "addiert"},
        // The operation as written, whatever the sign of the first operand.
        Schritt{"−8/4 − 3/4", "−11/4", "Zähler subtrahiert"},
        Schritt{"−3/6 + 2/6", "−1/6", "Zähler addiert"},
        Schritt{"3/6 + (−2/6)", "1/6", "Zähler addiert"},
        Schritt{"−3/6 − 2/6 − 1/6", "−6/6", "Zähler subtrahiert"},
        Schritt{"1 − 2/6 − 1/6", "1 − 3/6", "Zähler subtrahiert"},
        Schritt{"−8 − 3", "−11", "subtrahiert"}, Schritt{"−3 + 5", "2", "addiert"},
        Schritt{"−3 + 5 − 1", "1", "zusammengefasst"},
        Schritt{"6/8 : 2/4", "3/2", "Zähler durch Zähler, Nenner durch Nenner"},
        Schritt{"3/4 : 1/8", "3/4 · 8/1", "Kehrwert des zweiten Bruchs"},
        Schritt{"3/4 : 2", "3/4 · 1/2", "Kehrwert des zweiten Bruchs"},
        Schritt{"2/3 · 9/4", "1 · 3/2", "über Kreuz gekürzt"},
        Schritt{"−2/3 · (−9/4)", "−1 · (−3/2)", "über Kreuz gekürzt"},
        Schritt{"2/3 · 4/5", "8/15", "Zähler mal Zähler, Nenner mal Nenner"},
        Schritt{"2/3 · 4/5", "(2 · 4)/(3 · 5)", "Zähler mal Zähler, Nenner mal Nenner"},
        Schritt{"12 : 4", "3", "dividiert"},
        Schritt{"1/2 + 1/3 · 3", "1/2 + 1", "Punkt vor Strich"},
        Schritt{"7 : 3 − 1/6", "7/3 − 1/6", "Punkt vor Strich"},
        Schritt{"2 · 3 + 4 · 5", "6 + 20", "Punkt vor Strich"},
        Schritt{"1 + 2 · 3 · 4", "1 + 6 · 4", "Punkt vor Strich"},
        Schritt{"2 · 3 · 4", "6 · 4", "multipliziert"},
        Schritt{"7/4", "1 3/4", "in eine gemischte Zahl umgewandelt"},
        Schritt{"−7/4", "−1 3/4", "in eine gemischte Zahl umgewandelt"},
        Schritt{"2 3/4", "11/4", "in einen Bruch umgewandelt"},
        Schritt{"2 1/2 · 1 1/3", "5/2 · 4/3", "in Brüche umgewandelt"},
        Schritt{"−2 3/4", "−(2 · 4 + 3)/4", "in einen Bruch umgewandelt"},
        Schritt{"1 2/4", "1 1/2", "gekürzt durch 2"},
        Schritt{"(2 + 3) · 4 − 1", "5 · 4 − 1", "Klammer ausgerechnet"},
        Schritt{"3 · (1/2 + 1/4)", "3/2 + 3/4", "ausmultipliziert"},
        Schritt{"(1/2 − 1/3) · 6", "6/2 − 6/3", "ausmultipliziert"},
        Schritt{"−(2 + 3/4)", "−(11/4)", "Klammer ausgerechnet"},
        Schritt{"(−3)/4", "−3/4", "Vorzeichen nach vorn gezogen"},
        Schritt{"−3/(−4)", "3/4", "Vorzeichen zusammengefasst"},
        Schritt{"12 + (−(−2))", "12 + 2", "Vorzeichen zusammengefasst"},
        Schritt{"12/1", "12", "als ganze Zahl geschrieben"},
        Schritt{"(−6 · 5)/(8 · 5) − ((−5 · 8)/(5 · 8))", "−30/40 − (−40/40)", "ausgerechnet"},
        Schritt{"3/(−4) + 1", "−3/4 + 1", "Vorzeichen nach vorn gezogen"},
        Schritt{"2 · (−3/4)", "−(2 · 3/4)", "Vorzeichen nach vorn gezogen"},
        Schritt{"1/2 + (−1/3)", "1/2 − 1/3", "Vorzeichen zusammengefasst"},
        Schritt{"1/2 − (−1/3)", "1/2 + 1/3", "Vorzeichen zusammengefasst"}));

// Several operations in one step, named together in the order they are done.
INSTANTIATE_TEST_SUITE_P(
    MehrereRechnungen, Schrittnotiz,
    testing::Values(
        Schritt{"1/2 + 1/3", "5/6", "erweitert und addiert"},
        Schritt{"5/6 − 1/4", "7/12", "erweitert und subtrahiert"},
        Schritt{"−1/2 + 1/3", "−1/6", "erweitert und addiert"},
        Schritt{"−1/2 − 1/3", "−5/6", "erweitert und subtrahiert"},
        Schritt{"6/8", "9/12", "gekürzt durch 2 und erweitert mit 3"},
        Schritt{"−1 2/4", "−1 3/6", "gekürzt durch 2 und erweitert mit 3"},
        Schritt{"1/4 + 1/4", "1/2", "addiert und gekürzt"},
        Schritt{"1/6 + 1/3", "1/2", "erweitert, addiert und gekürzt"},
        Schritt{"2/3 · 3/4", "1/2", "multipliziert und gekürzt"},
        Schritt{"3/4 : 1/8", "6", "mit dem Kehrwert multipliziert und gekürzt"},
        Schritt{"3/4 : 9/8", "1 · 2/3", "Kehrwert gebildet und über Kreuz gekürzt"},
        Schritt{"1 1/2 + 1 1/4", "11/4", "in Brüche umgewandelt, erweitert und addiert"},
        Schritt{"3/4 + 3/4", "1 1/2", "addiert, gekürzt und in eine gemischte Zahl umgewandelt"},
        Schritt{"1/2 + 1/3 + 1/6", "5/6 + 1/6", "erweitert und addiert"},
        Schritt{"1/2 + 1/3 + 1/4", "1/2 + 7/12", "erweitert und addiert"}));

// Nothing to name: the same part again, only brackets, or a rewriting of no
// school operation.
INSTANTIATE_TEST_SUITE_P(NichtsZuNennen, Schrittnotiz,
                         testing::Values(Schritt{"3/4", "3/4", ""}, Schritt{"3/4", "(3/4)", ""},
                                         Schritt{"−(1/28)", "−1/28", ""},
                                         Schritt{"5 · (−(0))", "5 · 0", ""},
                                         Schritt{"1/2 + 1/2", "1/4 · 4", ""},
                                         Schritt{"1/2 · 4/3", "2/2 · 2/3", ""},
                                         Schritt{"3/4", "5/6", ""}));

}  // namespace

namespace {

// A pasted line of thousands of operations is compared without running out
// of stack; from its length on it gets no note.
TEST(SchrittnotizGrenze, LangeTeileOhneAbsturz) {
    struct Lang {
        const char* vorher;
        const char* nachher;
        const char* glied;  // repeated after both
        const char* notiz;  // for a part of about 2000 nodes
    };
    const Lang faelle[] = {{"1/2 + 1/3", "5/6", " + 1", "erweitert und addiert"},
                           {"−(2", "(−2", " · 1", "Vorzeichen nach vorn gezogen"}};
    for (const Lang& fall : faelle) {
        for (const int anzahl : {990, 50000}) {
            std::string vorher = fall.vorher;
            std::string nachher = fall.nachher;
            for (int i = 0; i < anzahl; ++i) {
                vorher += fall.glied;
                nachher += fall.glied;
            }
            if (vorher.starts_with("−(")) {
                vorher += ")";
                nachher += ")";
            }
            const Schulteil a = leseSchulterm(vorher);
            const Schulteil b = leseSchulterm(nachher);
            ASSERT_TRUE(a.term && b.term) << a.fehler << b.fehler;
            EXPECT_EQ(schrittnotiz(*a.term, *b.term), anzahl < 1000 ? fall.notiz : "")
                << fall.vorher << fall.glied << " … = " << fall.nachher << fall.glied << " …";
        }
    }
}

}  // namespace
