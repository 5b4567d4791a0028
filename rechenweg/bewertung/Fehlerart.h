#pragma once

namespace Rechenweg {

// The typical mistakes a judgement names, in the order it names them.
enum class Fehlerart {
    Vorzeichenfehler,
    VorzeichenNichtBeachtet,  // the minus of an operand left out
    Kehrwert,
    EinzelnGerechnet,
    ZaehlerNichtErweitert,
    UeberKreuz,
    NennerNichtMultipliziert,
    OhneKehrwert,
    KehrwertVomFalschenBruch,
    AddiertStattMultipliziert,
    MultipliziertStattAddiert,
    SubtrahiertStattDividiert,
    DividiertStattSubtrahiert,
    NurZaehlerGekuerzt,
    NurNennerGekuerzt,
    ErweitertStattGekuerzt,
    NurNennerErweitert,
    ErweiterungszahlAddiert,
    GanzeZahlNichtMalNenner,
    MitZaehlerMultipliziert,
    GemischtStattBruch,  // a mixed number where the fraction is asked for
    GanzeZahlUndRestVertauscht,
    PunktVorStrich,
    KlammernNichtBeachtet,
    ZaehlerVerrechnet,
    NennerVerrechnet,
    AufgabeAbgeschrieben,  // the task given back unchanged
    NichtGekuerzt,
    GemischtNichtFertig,
    MinusDurchMinus,   // -2/-3 for 2/3
    MinusImBruchteil,  // -2 -3/4 for -2 3/4
    // Named in a pupil's own path; new kinds are appended so that the
    // numbers stored before stay valid.
    NennerAddiert,           // 3/6 + 2/6 = 5/12
    MinusVorDerKlammer,      // −(2 + 3/4) = −2 + 3/4
    MinusDerGemischtenZahl,  // −2 3/4 = −2 + 3/4
    // Comparing and ordering.
    GroessererNennerGroesser,  // 1/3 < 1/4
    ZaehlerVerglichen,         // 3/4 < 4/7: numerators of unlike denominators
    RestBisEinsVerglichen,     // 3/4 = 4/5: "es fehlt je ein Teil"
    NegativeNachBetrag,        // -1/2 < -3/4: negatives ordered by their size
    // Parts of quantities.
    ZaehlerUndNennerVertauscht,  // 3/4 von 20 € = 20 € : 3 · 4
    TeilUndGanzesVerwechselt,    // the whole computed as the part, or back
    EinheitVergessen,            // 15 for 15 €
    EinheitNichtUmgerechnet,     // 3/4 von 1 h = 3/4 min; stays the last one
};

inline constexpr int AnzahlFehlerarten = static_cast<int>(Fehlerart::EinheitNichtUmgerechnet) + 1;

// The fixed German label, e.g. "Kehrwert vom falschen Bruch".
const char* bezeichnung(Fehlerart art);

}  // namespace Rechenweg
