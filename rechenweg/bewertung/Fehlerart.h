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
    MinusDerGemischtenZahl,  // −2 3/4 = −2 + 3/4; stays the last one
};

inline constexpr int AnzahlFehlerarten = static_cast<int>(Fehlerart::MinusDerGemischtenZahl) + 1;

// The fixed German label, e.g. "Kehrwert vom falschen Bruch".
const char* bezeichnung(Fehlerart art);

}  // namespace Rechenweg
