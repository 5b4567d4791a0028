#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

#include <algorithm>

#include "rechenweg/zeilenpruefung/Aufgabenteil.h"
#include "rechenweg/zeilenpruefung/Schrittfehler.h"
#include "rechenweg/zeilenpruefung/Schrittnotiz.h"
#include "rechenweg/zeilenpruefung/Schrittstelle.h"
#include "rechenweg/zeilenpruefung/Schulminus.h"
#include "rechenweg/zeilenpruefung/Wegende.h"

namespace Rechenweg {

namespace mp = MeinParserXY_Math;

namespace {

bool leer(const Antwort& antwort) {
    return std::all_of(antwort.felder.begin(), antwort.felder.end(), [](const std::string& feld) {
        return feld.find_first_not_of(" \t") == std::string::npos;
    });
}

Teilurteil ersterTeil(const Loesung& loesung, const Aufgabenteil& aufgabe, const Schulteil& teil) {
    Teilurteil urteil;
    if (!aufgabe.wert || istDieAufgabe(aufgabe, teil)) {
        urteil.marke = Teilmarke::Aufgabe;
        urteil.schritt = aufgabenstelle(loesung);
        return urteil;
    }
    urteil.marke = Teilmarke::KeineAufgabe;
    urteil.notiz = teil.wert && teil.wert == aufgabe.wert
                       ? AufgabeVorweg + mitSchulminus(aufgabe.text) + "."
                       : "Das ist nicht die Aufgabe " + mitSchulminus(aufgabe.text) + ".";
    return urteil;
}

Teilurteil folgeteil(const Loesung& loesung, const Aufgabenteil& aufgabe, const Schulteil& vorher,
                     const Schulteil& teil, int stelle, mp::TermEngine& engine) {
    Teilurteil urteil;
    if (teil.wert == vorher.wert) {
        const bool weiter = aufgabe.wert && teil.wert != aufgabe.wert;
        urteil.marke = weiter ? Teilmarke::Weitergerechnet : Teilmarke::Richtig;
        const std::string notiz = schrittnotiz(*vorher.term, *teil.term);
        urteil.notiz = !weiter         ? notiz
                       : notiz.empty() ? "richtig weitergerechnet"
                                       : "richtig weitergerechnet, " + notiz;
        urteil.schritt = schrittstelle(loesung, *vorher.term, *teil.term, std::nullopt, stelle);
        return urteil;
    }
    Schrittfehler fehler = benenneSchrittfehler(vorher, teil, engine);
    urteil.marke = Teilmarke::Falsch;
    urteil.notiz = std::move(fehler.notiz);
    urteil.fehler = fehler.fehler;
    urteil.richtigWaere = std::move(fehler.richtigWaere);
    urteil.erklaerung = std::move(fehler.erklaerung);
    urteil.richtigerBruch = fehler.richtigerBruch;
    urteil.schuelerBruch = fehler.schuelerBruch;
    urteil.schritt = schrittstelle(loesung, *vorher.term, *teil.term, fehler.fehler, stelle);
    return urteil;
}

// A part that reads but has no value: a division by zero.
Teilurteil ohneWert(const Schulteil& vorher) {
    Teilurteil urteil;
    urteil.marke = Teilmarke::Falsch;
    urteil.notiz = "durch 0 kann man nicht teilen";
    if (vorher.wert) {
        urteil.richtigWaere = mitSchulminus(schulform(*vorher.wert));
        urteil.notiz += "; richtig wäre " + urteil.richtigWaere;
    }
    return urteil;
}

// The kinds of the window "Weitere Aufgaben" compare and measure; their
// lines are read but not checked step by step, and the answer is judged.
Wegurteil nurDieAntwort(const Loesung& loesung, std::string_view weg, const Antwort& antwort,
                        mp::TermEngine& engine) {
    Wegurteil w;
    w.teile = leseRechenweg(weg);
    w.urteile.resize(w.teile.size());
    w.antwort = antwort;
    if (leer(antwort)) {
        w.fertig = false;
        w.ergebnis.text = "Schreib deine Antwort in das Antwortfeld.";
    } else {
        w.ergebnis = bewerte(loesung, antwort, engine);
    }
    w.zusammenfassung = "Bei dieser Aufgabe prüfe ich deine Antwort, nicht jede Zeile.";
    return w;
}

}  // namespace

Wegurteil pruefeRechenweg(const Loesung& loesung, std::string_view weg, const Antwort& antwort,
                          mp::TermEngine& engine) {
    Wegurteil w;
    if (istWeitereAufgabe(loesung.aufgabe.panel))
        return nurDieAntwort(loesung, weg, antwort, engine);
    w.teile = leseRechenweg(weg);
    w.urteile.resize(w.teile.size());
    const Aufgabenteil aufgabe = aufgabenteil(loesung, engine);
    const Schulteil* vorher = nullptr;  // the last part with a value
    int stelle = -1;
    for (std::size_t i = 0; i < w.teile.size(); ++i) {
        const Schulteil& teil = w.teile[i];
        Teilurteil& urteil = w.urteile[i];
        if (!teil.term || !teil.fehler.empty() || teil.zuGross) {
            urteil.marke = Teilmarke::Unlesbar;
            urteil.notiz = teil.fehler;
            continue;
        }
        if (!teil.wert) {
            if (vorher)
                urteil = ohneWert(*vorher);
            else
                urteil = ersterTeil(loesung, aufgabe, teil);
            continue;
        }
        urteil = vorher ? folgeteil(loesung, aufgabe, *vorher, teil, stelle, engine)
                        : ersterTeil(loesung, aufgabe, teil);
        if (urteil.schritt >= 0) stelle = urteil.schritt;
        vorher = &teil;
    }

    std::string nichtFertig;
    w.antwort = antwort;
    if (!leer(antwort)) {
        w.ergebnis = bewerte(loesung, antwort, engine);
    } else if (const auto aus = vorher ? antwortAus(*vorher, loesung) : std::nullopt) {
        w.antwort = *aus;
        w.ergebnis = bewerte(loesung, *aus, engine);
        // The task written down again is where the path starts, not its end.
        if (w.ergebnis.fehlerbilder ==
            std::vector<std::string>{bezeichnung(Fehlerart::AufgabeAbgeschrieben)}) {
            w.fertig = false;
            nichtFertig = nochNichtFertig(*vorher, loesung);
        }
    } else {
        w.fertig = false;
        nichtFertig =
            vorher ? nochNichtFertig(*vorher, loesung)
                   : "Du bist noch nicht fertig: Schreib die Aufgabe und deine Rechnung auf.";
        w.ergebnis.text = nichtFertig;
    }
    w.zusammenfassung = zusammenfassung(w, nichtFertig);
    return w;
}

}  // namespace Rechenweg
