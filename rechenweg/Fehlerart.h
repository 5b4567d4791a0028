#pragma once

namespace Rechenweg {

// The typical mistakes a judgement names, in the order it names them.
enum class Fehlerart {
    Vorzeichenfehler,
    Kehrwert,
    EinzelnGerechnet,
    ZaehlerNichtErweitert,
    UeberKreuz,
    NennerNichtMultipliziert,
    OhneKehrwert,
    KehrwertVomFalschenBruch,
    NurZaehlerGekuerzt,
    NurNennerGekuerzt,
    NurNennerErweitert,
    ErweiterungszahlAddiert,
    GanzeZahlNichtMalNenner,
    MitZaehlerMultipliziert,
    GanzeZahlUndRestVertauscht,
    PunktVorStrich,
    KlammernNichtBeachtet,
    ZaehlerVerrechnet,
    NennerVerrechnet,
    NichtGekuerzt,
    GemischtNichtFertig,
};

// The fixed German label, e.g. "Kehrwert vom falschen Bruch".
const char* bezeichnung(Fehlerart art);

}  // namespace Rechenweg
