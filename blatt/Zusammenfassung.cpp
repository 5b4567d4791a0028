#include "blatt/Zusammenfassung.h"

#include <algorithm>
#include <map>

#include "blatt/Pruefung.h"

namespace Blatt {

Zusammenfassung fasseZusammen(const Aufgabenblatt& blatt) {
    Zusammenfassung z;
    // Index 0 for the wrong answers, 1 for the almost right ones.
    std::vector<std::string> reihenfolge[2];
    std::map<std::string, int> anzahl[2];
    for (const Aufgabenzeile& zeile : blatt.zeilen()) {
        ++z.aufgaben;
        if (!zeile.bewertung) {
            if (zeile.wegurteil)
                ++z.nichtFertig;
            else if (istBeantwortet(zeile.antwort) || hatRechenweg(zeile))
                ++z.ungeprueft;
            else
                ++z.ohneAntwort;
            continue;
        }
        switch (zeile.bewertung->urteil) {
            case Rechenweg::Urteil::Richtig:
                ++z.richtig;
                break;
            case Rechenweg::Urteil::FastRichtig:
                ++z.fastRichtig;
                break;
            case Rechenweg::Urteil::Falsch:
                ++z.falsch;
                break;
            case Rechenweg::Urteil::NichtPruefbar:
                ++z.nichtPruefbar;
                break;
            case Rechenweg::Urteil::Eingabefehler:
                ++z.eingabefehler;
                break;
        }
        const std::size_t art = zeile.bewertung->urteil == Rechenweg::Urteil::Falsch ? 0 : 1;
        for (const std::string& fehler : zeile.bewertung->fehlerbilder)
            if (anzahl[art][fehler]++ == 0) reihenfolge[art].push_back(fehler);
    }
    const std::size_t art = reihenfolge[0].empty() ? 1 : 0;
    std::map<std::string, int>& zaehler = anzahl[art];
    z.fehler = std::move(reihenfolge[art]);
    std::stable_sort(
        z.fehler.begin(), z.fehler.end(),
        [&](const std::string& a, const std::string& b) { return zaehler[a] > zaehler[b]; });
    for (const std::string& fehler : z.fehler)
        if (zaehler[fehler] == zaehler[z.fehler.front()]) ++z.haeufigste;
    return z;
}

namespace {

void teil(std::string& text, int anzahl, const char* was) {
    if (anzahl > 0) text += ", " + std::to_string(anzahl) + " " + was;
}

// "A", "A und B", "A, B und C", "A, B und 2 weitere".
std::string fehlerliste(const std::vector<std::string>& fehler, std::size_t anzahl) {
    constexpr std::size_t Genannt = 3;
    const std::size_t weitere = anzahl > Genannt ? anzahl - (Genannt - 1) : 0;
    const std::size_t genannt = weitere > 0 ? Genannt - 1 : anzahl;
    std::string text;
    for (std::size_t i = 0; i < genannt; ++i) {
        if (i > 0) text += weitere == 0 && i + 1 == genannt ? " und " : ", ";
        text += fehler[i];
    }
    if (weitere > 0) text += " und " + std::to_string(weitere) + " weitere";
    return text;
}

}  // namespace

std::string zusammenfassungstext(const Zusammenfassung& z) {
    if (z.aufgaben == 0) return "Keine Aufgaben auf dem Blatt";
    std::string text =
        std::to_string(z.richtig) + " von " + std::to_string(z.aufgaben) + " richtig";
    teil(text, z.fastRichtig, "fast richtig");
    teil(text, z.falsch, "falsch");
    teil(text, z.nichtPruefbar, "nicht prüfbar");
    teil(text, z.eingabefehler, "nicht lesbar");
    teil(text, z.ohneAntwort, "ohne Antwort");
    teil(text, z.nichtFertig, "nicht fertig");
    teil(text, z.ungeprueft, "noch nicht geprüft");
    if (z.fehler.empty()) return text;
    const auto anzahl = static_cast<std::size_t>(z.haeufigste);
    return text + " \xE2\x80\x94 " + (anzahl == 1 ? "häufigster Fehler: " : "häufigste Fehler: ") +
           fehlerliste(z.fehler, anzahl);
}

}  // namespace Blatt
