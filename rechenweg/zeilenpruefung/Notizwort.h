#pragma once

#include <string>
#include <vector>

#include "rechenweg/loesung/Element.h"

namespace Rechenweg::Randnotiz {

// One operation seen in a step, in the order a pupil does them.
enum class Notizart {
    InBruch,               // "in einen Bruch umgewandelt"
    Vorzeichen,            // "Vorzeichen nach vorn gezogen"
    Vorzeichenregel,       // a + (−b) → a − b: "Vorzeichen zusammengefasst"
    GanzeZahl,             // 4/1 → 4: "als ganze Zahl geschrieben"
    Klammer,               // "Klammer ausgerechnet"
    PunktVorStrich,        // "Punkt vor Strich"
    Ausmultipliziert,      // 3 · (1/2 + 1/4) → 3/2 + 3/4: "ausmultipliziert"
    Kehrwert,              // "Kehrwert des zweiten Bruchs"
    Kreuzgekuerzt,         // "über Kreuz gekürzt"
    Erweitert,             // "erweitert mit <zahl>"
    Hauptnenner,           // "auf den Hauptnenner <zahl> gebracht"
    GemeinsamerNenner,     // "auf den gemeinsamen Nenner <zahl> gebracht"
    EinBruchstrich,        // "auf einen Bruchstrich geschrieben"
    ZaehlerAddiert,        // "Zähler addiert"
    ZaehlerSubtrahiert,    // "Zähler subtrahiert"
    Addiert,               // whole numbers: "addiert"
    Subtrahiert,           // whole numbers: "subtrahiert"
    Zusammengefasst,       // "+" and "−" in one go: "zusammengefasst"
    BruecheMultipliziert,  // "Zähler mal Zähler, Nenner mal Nenner"
    Multipliziert,         // whole numbers: "multipliziert"
    MitKehrwert,           // a division done at once: "mit dem Kehrwert multipliziert"
    ZaehlerDurchZaehler,   // 6/8 : 2/4 → 3/2: "Zähler durch Zähler, Nenner durch Nenner"
    Dividiert,             // whole numbers: "dividiert"
    Ausgerechnet,          // anything else computed: "ausgerechnet"
    Gekuerzt,              // "gekürzt durch <zahl>"
    InGemischt,            // "in eine gemischte Zahl umgewandelt"
};

struct Teilschritt {
    Notizart art = Notizart::Ausgerechnet;
    Gross zahl = 0;  // the number the note names, 0 for none; InBruch: how many
};

// The note for the operations of one step: one on its own in full
// ("erweitert mit 3"), several by their verbs in the order they are done
// ("erweitert und addiert"); empty for none.
std::string notizAus(std::vector<Teilschritt> schritte);

}  // namespace Rechenweg::Randnotiz
