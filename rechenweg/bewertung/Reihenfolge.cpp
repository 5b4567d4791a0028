#include "rechenweg/bewertung/Reihenfolge.h"

#include <optional>

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/schreibweise/Schulterm.h"
#include "rechenweg/schreibweise/Utf8.h"

namespace Rechenweg {

namespace {

using Schreibweise::Schriftzeichen;

std::string zitat(std::string_view text) { return "„" + std::string(text) + "“"; }

std::string_view ausschnitt(std::string_view text, const std::vector<Schriftzeichen>& zeichen,
                            std::size_t von, std::size_t bis) {
    if (von >= bis) return {};
    const std::size_t anfang = zeichen[von].byte;
    return text.substr(anfang, zeichen[bis - 1].byte + zeichen[bis - 1].laenge - anfang);
}

bool istLeer(std::string_view text) {
    for (const Schriftzeichen& z : Schreibweise::zerlegeUtf8(text))
        if (!Schreibweise::istLeer(z.code)) return false;
    return true;
}

// The number a node stands for where the part is one number as written,
// in parentheses or with a minus in front; a calculation is none.
std::optional<Reihenfolgeglied> zahlform(const Schulterm& term, std::int32_t index) {
    const Schulknoten& k = term.knoten[static_cast<std::size_t>(index)];
    Reihenfolgeglied glied;
    switch (k.art) {
        case Schulknotenart::Zahl:
            glied.bruch = {k.a, 1};
            return glied;
        case Schulknotenart::Bruch:
            glied.bruch = {k.a, k.b};
            return glied;
        case Schulknotenart::Gemischt:
            glied.bruch = alsBruch({k.a, k.b, k.c});
            glied.gemischt = true;
            return glied;
        case Schulknotenart::Klammer:
            return zahlform(term, k.links);
        case Schulknotenart::Gegenzahl: {
            std::optional<Reihenfolgeglied> innen = zahlform(term, k.links);
            if (innen) innen->bruch.z = -innen->bruch.z;
            return innen;
        }
        case Schulknotenart::Bruchstrich: {
            const std::optional<Reihenfolgeglied> z = zahlform(term, k.links);
            const std::optional<Reihenfolgeglied> n = zahlform(term, k.rechts);
            if (!z || !n || z->bruch.n != 1 || n->bruch.n != 1 || z->gemischt || n->gemischt)
                return std::nullopt;
            glied.bruch = {z->bruch.z, n->bruch.z};
            return glied;
        }
        default:
            return std::nullopt;
    }
}

// The reader's "Zeile 1, Stelle 4: <satz>" split into the place and the sentence.
std::pair<std::int32_t, std::string> ortUndSatz(const std::string& fehler) {
    const std::string anfang = "Zeile 1, Stelle ";
    if (fehler.rfind(anfang, 0) != 0) return {1, fehler};
    std::size_t i = anfang.size();
    std::int32_t stelle = 0;
    while (i < fehler.size() && fehler[i] >= '0' && fehler[i] <= '9' && stelle < 100000)
        stelle = stelle * 10 + (fehler[i++] - '0');
    if (fehler.compare(i, 2, ": ") != 0) return {1, fehler};
    return {stelle, fehler.substr(i + 2)};
}

bool istZiffer(const std::vector<Schriftzeichen>& zeichen, std::size_t i) {
    return i < zeichen.size() && zeichen[i].code >= U'0' && zeichen[i].code <= U'9';
}

// A semicolon, or a comma that is not the decimal comma between two digits,
// written to separate the fractions as in a list.
bool istTrennzeichen(const std::vector<Schriftzeichen>& zeichen, std::size_t i) {
    if (zeichen[i].code == U';') return true;
    return zeichen[i].code == U',' &&
           !(i > 0 && istZiffer(zeichen, i - 1) && istZiffer(zeichen, i + 1));
}

Reihenfolge fehler(std::string text, std::size_t position) {
    Reihenfolge reihe;
    reihe.fehler = std::move(text);
    reihe.position = static_cast<std::int32_t>(position);
    return reihe;
}

std::string fehlenderBruch(std::string_view vorher, std::string_view nachher) {
    if (vorher.empty()) return "Vor " + zitat(nachher) + " fehlt ein Bruch.";
    if (nachher.empty()) return "Nach " + zitat(vorher) + " fehlt noch ein Bruch.";
    return "Zwischen " + zitat(vorher) + " und " + zitat(nachher) + " fehlt ein Bruch.";
}

}  // namespace

int vergleichszeichen(char32_t code) {
    if (code == U'<') return -1;
    if (code == U'=') return 0;
    if (code == U'>') return 1;
    return 2;
}

std::string fremdesZeichen(char32_t code) {
    switch (code) {
        case U'\u2264':
        case U'\u2A7D':
            return "„≤“ heißt „kleiner oder gleich“ – schreib zwischen zwei Brüche genau ein "
                   "Zeichen: <, = oder >.";
        case U'\u2265':
        case U'\u2A7E':
            return "„≥“ heißt „größer oder gleich“ – schreib zwischen zwei Brüche genau ein "
                   "Zeichen: <, = oder >.";
        case U'\u2260':
            return "„≠“ sagt nicht, welcher Bruch kleiner ist – schreib < oder >.";
        default:
            return {};
    }
}

Reihenfolge leseReihenfolge(std::string_view zeile) {
    if (istLeer(zeile)) return fehler("Trag die Reihenfolge ein.", 0);
    const std::vector<Schriftzeichen> zeichen = Schreibweise::zerlegeUtf8(zeile);
    Reihenfolge reihe;
    std::size_t von = 0;
    for (std::size_t i = 0; i <= zeichen.size(); ++i) {
        const bool ende = i == zeichen.size();
        if (!ende) {
            const std::string fremd = fremdesZeichen(zeichen[i].code);
            if (!fremd.empty()) return fehler(fremd, i + 1);
            if (istTrennzeichen(zeichen, i))
                return fehler("Trenne die Brüche mit <, = oder >, nicht mit " +
                                  zitat(ausschnitt(zeile, zeichen, i, i + 1)) + ".",
                              i + 1);
            if (vergleichszeichen(zeichen[i].code) == 2) continue;
        }
        const std::string_view text = ausschnitt(zeile, zeichen, von, i);
        if (istLeer(text)) {
            const std::string_view vorher =
                von == 0 ? "" : ausschnitt(zeile, zeichen, von - 1, von);
            const std::string_view nachher = ende ? "" : ausschnitt(zeile, zeichen, i, i + 1);
            return fehler(fehlenderBruch(vorher, nachher), ende ? von : i + 1);
        }
        const Schulteil teil = leseSchulterm(text);
        if (!teil.fehler.empty()) {
            auto [stelle, satz] = ortUndSatz(teil.fehler);
            const std::string rechenzeichen = "fehlt ein Rechenzeichen.";
            if (satz.ends_with(rechenzeichen))
                satz.replace(satz.size() - rechenzeichen.size(), rechenzeichen.size(),
                             "fehlt <, = oder >.");
            return fehler(std::move(satz), von + static_cast<std::size_t>(stelle));
        }
        std::optional<Reihenfolgeglied> glied = zahlform(*teil.term, teil.term->wurzel);
        if (!glied || !teil.wert)
            return fehler(zitat(teil.text) +
                              " ist eine Rechnung – schreib die Brüche der Aufgabe "
                              "einzeln hin, getrennt durch <, = oder >.",
                          von + static_cast<std::size_t>(teil.stelle));
        glied->bruch = vorzeichenVorn(glied->bruch);
        glied->text = teil.text;
        glied->wert = *teil.wert;
        reihe.glieder.push_back(std::move(*glied));
        if (!ende) reihe.zeichen.push_back(vergleichszeichen(zeichen[i].code));
        von = i + 1;
    }
    return reihe;
}

}  // namespace Rechenweg
