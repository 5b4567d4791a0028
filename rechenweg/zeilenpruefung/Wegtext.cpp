#include "rechenweg/zeilenpruefung/Wegtext.h"

#include "rechenweg/zeilenpruefung/Schulzeile.h"

namespace Rechenweg {

namespace {

constexpr const char* Weiter = "richtig weitergerechnet";

std::string sprichTerm(const Schulteil& teil, Sprechweise weise) {
    if (!teil.term) return sprichSatz(teil.text, weise);
    return sprichZeile(alsZeile(*teil.term), weise);
}

// The note read as one clause after the mark: "Nenner addiert, der Nenner bleibt".
std::string gesprocheneNotiz(const std::string& notiz, Sprechweise weise) {
    std::string text = notiz;
    for (std::size_t i = text.find(": "); i != std::string::npos; i = text.find(": ", i))
        text.replace(i, 2, ", ");
    return sprichSatz(text, weise);
}

std::string grossAnfang(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// The part before the one at index, with a value, as the check compared them.
const Schulteil* vorgaenger(const Wegurteil& w, std::size_t index) {
    for (std::size_t i = index; i-- > 0;)
        if (w.urteile[i].marke != Teilmarke::Unlesbar && w.teile[i].wert) return &w.teile[i];
    return nullptr;
}

}  // namespace

std::string markenzeichen(Teilmarke marke) {
    switch (marke) {
        case Teilmarke::Richtig:
        case Teilmarke::Weitergerechnet:
            return "\xE2\x9C\x93";
        case Teilmarke::Falsch:
        case Teilmarke::KeineAufgabe:
        case Teilmarke::Unlesbar:
            return "\xE2\x9C\x97";
        case Teilmarke::Aufgabe:
            break;
    }
    return "";
}

std::string markenwort(Teilmarke marke) {
    switch (marke) {
        case Teilmarke::Aufgabe:
            return "Aufgabe";
        case Teilmarke::Richtig:
            return "richtig";
        case Teilmarke::Weitergerechnet:
            return Weiter;
        case Teilmarke::Falsch:
            return "falsch";
        case Teilmarke::Unlesbar:
            return "nicht lesbar";
        case Teilmarke::KeineAufgabe:
            return "nicht die Aufgabe";
    }
    return "";
}

std::string wegAlsText(const Wegurteil& w) {
    std::string text;
    for (std::size_t i = 0; i < w.teile.size() && i < w.urteile.size(); ++i) {
        const Teilurteil& u = w.urteile[i];
        text += (i == 0 ? "" : "= ") + w.teile[i].text;
        std::string rand = markenzeichen(u.marke);
        std::string notiz = u.notiz;
        if (u.marke == Teilmarke::Unlesbar)
            notiz = markenwort(u.marke) + (notiz.empty() ? "" : ": " + notiz);
        else if (u.marke == Teilmarke::Richtig && notiz.empty())
            notiz = markenwort(u.marke);
        if (!notiz.empty()) rand += (rand.empty() ? "" : " ") + notiz;
        if (!rand.empty()) text += "   " + rand;
        text += "\n";
    }
    return text + w.zusammenfassung;
}

std::string sprichTeil(const Wegurteil& w, std::size_t index, Sprechweise weise) {
    if (index >= w.teile.size() || index >= w.urteile.size()) return "";
    const Schulteil& teil = w.teile[index];
    const Teilurteil& u = w.urteile[index];
    std::string text = "Zeile " + std::to_string(teil.zeile) + ": ";
    switch (u.marke) {
        case Teilmarke::Aufgabe:
            return text + "Aufgabe: " + sprichTerm(teil, weise) + ".";
        case Teilmarke::KeineAufgabe:
            return text + sprichTerm(teil, weise) + ". Nicht die Aufgabe. " +
                   sprichSatz(u.notiz, weise);
        case Teilmarke::Unlesbar:
            return text + "nicht lesbar. " + sprichSatz(u.notiz, weise);
        case Teilmarke::Richtig:
        case Teilmarke::Weitergerechnet:
        case Teilmarke::Falsch:
            break;
    }
    if (const Schulteil* vorher = vorgaenger(w, index))
        text += sprichTerm(*vorher, weise) + " gleich ";
    text += sprichTerm(teil, weise) + ". ";
    if (u.marke == Teilmarke::Falsch)
        return text + "Falsch: " + gesprocheneNotiz(u.notiz, weise) + ".";
    if (u.notiz.empty()) return text + "Richtig.";
    if (u.marke == Teilmarke::Weitergerechnet)
        return text + grossAnfang(gesprocheneNotiz(u.notiz, weise)) + ".";
    return text + "Richtig: " + gesprocheneNotiz(u.notiz, weise) + ".";
}

std::string sprichWeg(const Wegurteil& w, Sprechweise weise) {
    std::string text;
    for (std::size_t i = 0; i < w.teile.size(); ++i) text += sprichTeil(w, i, weise) + " ";
    return text + sprichSatz(w.zusammenfassung, weise);
}

}  // namespace Rechenweg
