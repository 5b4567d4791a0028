#include "rechenweg/zeilenpruefung/Wegende.h"

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/zeilenpruefung/Notizterm.h"
#include "rechenweg/zeilenpruefung/Schulminus.h"
#include "rechenweg/zeilenpruefung/Teilterm.h"

namespace Rechenweg {

namespace {

using Art = Schulknotenart;

std::string ohneAnfang(const std::string& text, const std::string& anfang) {
    return text.starts_with(anfang) ? text.substr(anfang.size()) : text;
}

std::string zeile(const Schulteil& teil) { return "Zeile " + std::to_string(teil.zeile); }

// "Zeile 2 falsch (Nenner addiert)"; a wrong step without a name by the
// value it should have had.
std::string falscheZeile(const Schulteil& teil, const Teilurteil& urteil) {
    const std::string was = urteil.fehler ? std::string(bezeichnung(*urteil.fehler))
                                          : "richtig wäre " + urteil.richtigWaere;
    return zeile(teil) + " falsch (" + was + ")";
}

std::string ende(const Bewertung& ergebnis, bool mitFehlern) {
    switch (ergebnis.urteil) {
        case Urteil::Richtig:
            return mitFehlern ? "; das Ergebnis stimmt trotzdem." : "Alles richtig gerechnet.";
        case Urteil::FastRichtig:
            return std::string(mitFehlern ? "; " : "Richtig gerechnet, ") +
                   "aber noch nicht fertig: " + ohneAnfang(ergebnis.text, "Fast richtig: ");
        case Urteil::Falsch:
            if (mitFehlern) return "; das Ergebnis ist deshalb falsch.";
            return "Jede Zeile stimmt, aber das Ergebnis ist so nicht fertig: " +
                   ohneAnfang(ergebnis.text, "Leider falsch. ");
        case Urteil::Eingabefehler:
        case Urteil::NichtPruefbar:
            break;
    }
    return std::string(mitFehlern ? ". " : "") + ergebnis.text;
}

}  // namespace

std::optional<Antwort> antwortAus(const Schulteil& letzter, const Loesung& loesung) {
    if (!letzter.term) return std::nullopt;
    const Schulterm& term = *letzter.term;
    if (loesung.aufgabe.panel == Panel::Erweitern) {
        // The answer field's numerator over the new denominator, whose sign
        // the fraction may carry in front: for the new denominator −20 the
        // worked solution's 15/20 is −15 over −20, as is −15/(−20).
        const auto z = Randnotiz::zahlform(term, term.wurzel);
        if (loesung.ergebnis.size() < 2 || !z || z->nenner != betrag(loesung.ergebnis[1]))
            return std::nullopt;
        const Gross zaehler = z->negativ != (loesung.ergebnis[1] < 0) ? -z->zaehler : z->zaehler;
        return Antwort{{zahlAlsText(zaehler)}};
    }
    const auto zahl = alsZahl(term, term.wurzel);
    if (!zahl) return std::nullopt;
    bool minus = false;
    std::int32_t i = term.wurzel;
    while (term.knoten[static_cast<std::size_t>(i)].art == Art::Klammer ||
           term.knoten[static_cast<std::size_t>(i)].art == Art::Gegenzahl) {
        minus = minus != (term.knoten[static_cast<std::size_t>(i)].art == Art::Gegenzahl);
        i = term.knoten[static_cast<std::size_t>(i)].links;
    }
    const Schulknoten& k = term.knoten[static_cast<std::size_t>(i)];
    switch (k.art) {
        case Art::Zahl:
            return Antwort{{zahlAlsText(zahl->z), "", ""}};
        case Art::Gemischt:
            return Antwort{{zahlAlsText(minus ? -k.a : k.a), zahlAlsText(k.b), zahlAlsText(k.c)}};
        default:
            return Antwort{{"", zahlAlsText(zahl->z), zahlAlsText(zahl->n)}};
    }
}

std::string nochNichtFertig(const Schulteil& letzter, const Loesung& loesung) {
    std::string was = "kannst du noch ausrechnen";
    const Schulterm& term = *letzter.term;
    const auto art = term.knoten[static_cast<std::size_t>(ohneKlammer(term, term.wurzel))].art;
    if (art == Art::Summe || art == Art::Differenz) was = "kannst du noch zusammenfassen";
    if (alsZahl(term, term.wurzel)) {
        switch (loesung.aufgabe.panel) {
            case Panel::Erweitern:
                if (loesung.ergebnis.size() >= 2)
                    was = "kannst du noch auf den Nenner " +
                          mitSchulminus(zahlAlsText(loesung.ergebnis[1])) + " erweitern";
                break;
            case Panel::GemischtZuBruch:
                was = "kannst du noch in einen Bruch umwandeln";
                break;
            case Panel::BruchZuGemischt:
                was = "kannst du noch in eine gemischte Zahl umwandeln";
                break;
            default:
                was = "kannst du noch kürzen";
                break;
        }
    }
    return "Du bist noch nicht fertig: " + letzter.text + " " + was + ".";
}

std::string zusammenfassung(const Wegurteil& w, const std::string& nichtFertig) {
    std::string text;
    std::string unlesbar;
    int falsche = 0;
    bool weiter = false;
    for (std::size_t i = 0; i < w.teile.size(); ++i) {
        const Teilurteil& u = w.urteile[i];
        const bool vorweg =
            u.marke == Teilmarke::KeineAufgabe && u.notiz.starts_with(AufgabeVorweg);
        if (vorweg) text += zeile(w.teile[i]) + ": Die Aufgabe fehlt. ";
        if (u.marke == Teilmarke::Unlesbar)
            unlesbar += (unlesbar.empty() ? "" : " ") + zeile(w.teile[i]) + " ist nicht lesbar.";
        if (u.marke == Teilmarke::Weitergerechnet) weiter = true;
        if (u.marke == Teilmarke::KeineAufgabe && !vorweg)
            text += (falsche++ > 0 ? ", " : "") + zeile(w.teile[i]) + " falsch (nicht die Aufgabe)";
        if (u.marke != Teilmarke::Falsch) continue;
        text += (falsche++ > 0 ? ", " : "") + falscheZeile(w.teile[i], u);
    }
    if (weiter)
        text += falsche > 1 ? ", sonst richtig weitergerechnet" : ", ab da richtig weitergerechnet";
    if (!w.fertig) {
        text += falsche > 0 ? ". " + nichtFertig : nichtFertig;
    } else {
        std::string schluss = ende(w.ergebnis, falsche > 0);
        // A line that does not read is named before the praise of the others.
        const bool geprueft = w.ergebnis.urteil == Urteil::Richtig ||
                              w.ergebnis.urteil == Urteil::FastRichtig ||
                              w.ergebnis.urteil == Urteil::Falsch;
        if (geprueft && falsche == 0 && !unlesbar.empty()) {
            text += unlesbar + " ";
            unlesbar.clear();
        }
        if (!text.empty() && falsche == 0 && schluss.starts_with("Alles"))
            schluss = "Sonst alles" + schluss.substr(5);
        text += schluss;
    }
    if (!unlesbar.empty()) text += " " + unlesbar;
    return text;
}

}  // namespace Rechenweg
