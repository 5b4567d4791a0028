#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/bewertung/Bewertung.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Loeser.h"

namespace Pruefhilfe {

using Labels = std::vector<std::string>;

// A task, a pupil's answer, and the verdict with its mistake patterns.
struct Fall {
    std::vector<std::string> aufgabe;
    std::vector<std::string> antwort;
    Rechenweg::Urteil urteil;
    Labels fehlerbilder;
};

inline std::string beschreibung(Rechenweg::Panel panel, const Fall& fall) {
    std::string text = "Panel " + std::to_string(static_cast<int>(panel)) + ":";
    for (const std::string& feld : fall.aufgabe) text += " " + feld;
    text += " ->";
    for (const std::string& feld : fall.antwort) text += " " + feld;
    return text;
}

// Judges answers against a worked solution it keeps for the checks.
class BewertungTest : public ::testing::Test {
protected:
    // A fraction answer of two fields leaves the whole number empty.
    Rechenweg::Bewertung pruefe(Rechenweg::Panel panel, const std::vector<std::string>& aufgabe,
                                std::vector<std::string> antwort) {
        loesung_ = Rechenweg::loese({panel, aufgabe}, engine_);
        if (panel != Rechenweg::Panel::Erweitern && antwort.size() == 2)
            antwort.insert(antwort.begin(), "");
        return Rechenweg::bewerte(loesung_, {antwort}, engine_);
    }

    void pruefeTabelle(Rechenweg::Panel panel, const std::vector<Fall>& faelle) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(beschreibung(panel, fall));
            const Rechenweg::Bewertung bewertung = pruefe(panel, fall.aufgabe, fall.antwort);
            EXPECT_EQ(bewertung.urteil, fall.urteil) << bewertung.text;
            EXPECT_EQ(bewertung.fehlerbilder, fall.fehlerbilder) << bewertung.text;
        }
    }

    // The sentence of the step the judgement points at.
    std::string schrittSatz(const Rechenweg::Bewertung& bewertung) const {
        if (bewertung.schritt < 0) return {};
        return loesung_.schritte.at(static_cast<std::size_t>(bewertung.schritt)).satz;
    }

    MeinParserXY_Math::TermEngine engine_;
    Rechenweg::Loesung loesung_;
};

// The verdicts and mistake patterns the tables name.
inline constexpr Rechenweg::Urteil R = Rechenweg::Urteil::Richtig;
inline constexpr Rechenweg::Urteil Fast = Rechenweg::Urteil::FastRichtig;
inline constexpr Rechenweg::Urteil F = Rechenweg::Urteil::Falsch;
inline constexpr Rechenweg::Urteil Offen = Rechenweg::Urteil::Eingabefehler;

inline const std::string NichtGekuerzt = "nicht vollständig gekürzt";
inline const std::string Vorzeichen = "Vorzeichenfehler";
inline const std::string Kehrwert = "Kehrwert statt des Ergebnisses";
inline const std::string ZaehlerVerrechnet = "Zähler verrechnet";
inline const std::string NennerVerrechnet = "Nenner verrechnet";
inline const std::string Abgeschrieben = "Aufgabe abgeschrieben";
inline const std::string MinusDurchMinus = "Minus in Zähler und Nenner";
inline const std::string MinusImBruch = "Minus im Bruch der gemischten Zahl";
inline const std::string MinusNichtBeachtet = "Vorzeichen nicht beachtet";

}  // namespace Pruefhilfe
