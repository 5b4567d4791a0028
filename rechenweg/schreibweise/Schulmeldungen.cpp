#include "rechenweg/schreibweise/Schulmeldungen.h"

#include <array>

#include "rechenweg/schreibweise/Utf8.h"

namespace Rechenweg::Schreibweise {

namespace {

std::string zitat(std::string_view text) { return "„" + std::string(text) + "“"; }

// A long number is quoted by its beginning.
std::string gekuerzt(std::string_view ziffern) {
    constexpr std::size_t Laenge = 12;
    if (ziffern.size() <= Laenge + 2) return std::string(ziffern);
    return std::string(ziffern.substr(0, Laenge)) + "…";
}

std::string hex(char32_t code) {
    constexpr std::string_view Ziffern = "0123456789ABCDEF";
    std::string text;
    for (int stelle = code > 0xFFFF ? 5 : 3; stelle >= 0; --stelle)
        text.push_back(Ziffern[(code >> (4U * static_cast<unsigned>(stelle))) & 0xFU]);
    return "U+" + text;
}

// Characters a pupil may type by mistake, named; any other is quoted.
std::string_view zeichenname(char32_t code) {
    struct Name {
        char32_t code;
        std::string_view name;
    };
    static constexpr std::array<Name, 13> Namen{{
        {U'%', "das Prozentzeichen"},
        {U'^', "das Dach"},
        {U'[', "die eckige Klammer"},
        {U']', "die eckige Klammer"},
        {U'{', "die geschweifte Klammer"},
        {U'}', "die geschweifte Klammer"},
        {U'\\', "der umgekehrte Schrägstrich"},
        {U'|', "der senkrechte Strich"},
        {U'?', "das Fragezeichen"},
        {U'!', "das Ausrufezeichen"},
        {U';', "das Semikolon"},
        {U'"', "das Anführungszeichen"},
        {U'\'', "der Apostroph"},
    }};
    for (const Name& name : Namen)
        if (name.code == code) return name.name;
    return {};
}

}  // namespace

std::string fehltNenner(std::string_view bruchanfang) {
    return "Nach " + zitat(bruchanfang) + " fehlt der Nenner.";
}

std::string fehltZahlNach(std::string_view zeichen) {
    return "Nach " + zitat(zeichen) + " fehlt noch eine Zahl.";
}

std::string fehltZahlVor(std::string_view zeichen) {
    return "Vor " + zitat(zeichen) + " fehlt eine Zahl.";
}

std::string zweiZeichen(std::string_view erstes, std::string_view zweites) {
    return zitat(erstes) + " und " + zitat(zweites) +
           " stehen direkt hintereinander: dazwischen fehlt eine Zahl, oder setz eine Klammer.";
}

std::string fehltRechenzeichen(std::string_view links, std::string_view rechts) {
    return "Zwischen " + zitat(gekuerzt(links)) + " und " + zitat(gekuerzt(rechts)) +
           " fehlt ein Rechenzeichen.";
}

std::string leereKlammer() { return "In der Klammer steht nichts."; }

std::string offeneKlammer() { return "Die Klammer „(“ wird nicht wieder geschlossen."; }

std::string ungeoeffneteKlammer() {
    return "Die Klammer „)“ schließt, aber vorher wurde keine Klammer geöffnet.";
}

std::string zuTief() { return "Hier stehen zu viele Klammern ineinander."; }

std::string kommazahl(std::string_view zahl) {
    std::string ziffern;
    std::size_t nachkomma = 0;
    bool komma = false;
    for (const char c : zahl) {
        if (c == ',' || c == '.') {
            komma = true;
        } else {
            ziffern.push_back(c);
            if (komma) ++nachkomma;
        }
    }
    while (ziffern.size() > 1 && ziffern.front() == '0') ziffern.erase(0, 1);
    std::string satz = zitat(gekuerzt(zahl)) +
                       " ist eine Kommazahl. Hier rechnest du mit Brüchen: schreib sie als Bruch";
    constexpr std::size_t Vorschlag = 9;
    if (ziffern.size() <= Vorschlag && nachkomma <= Vorschlag)
        satz += ", zum Beispiel " + ziffern + "/1" + std::string(nachkomma, '0');
    return satz + ".";
}

std::string komma(std::string_view zeichen) {
    return "Das Zeichen " + zitat(zeichen) +
           " gehört hier nicht hin. Schreib nur Zahlen, Brüche und Rechenzeichen.";
}

std::string buchstaben(std::string_view buchstaben) {
    const bool einer = zerlegeUtf8(buchstaben).size() == 1;
    return zitat(gekuerzt(buchstaben)) + (einer ? " ist ein Buchstabe." : " sind Buchstaben.") +
           " Schreib nur Zahlen, Brüche und Rechenzeichen.";
}

std::string unbekanntesZeichen(char32_t code, std::string_view zeichen) {
    std::string genannt;
    if (const std::string_view name = zeichenname(code); !name.empty())
        genannt = std::string(name) + " " + zitat(zeichen);
    else if (code < 0x20 || code == 0x7F || code == 0xFFFD || (code >= 0x80 && code < 0xA0))
        genannt = "ein unsichtbares Zeichen (" + hex(code) + ")";
    else
        genannt = "das Zeichen " + zitat(zeichen);
    return "Hier steht " + genannt +
           ", das gehört nicht in die Rechnung. Schreib nur Zahlen, Brüche und Rechenzeichen.";
}

std::string leererTeilZwischen() { return "Zwischen zwei „=“ fehlt die Rechnung."; }

std::string leererTeilNach() { return "Nach „=“ fehlt noch die Rechnung."; }

std::string leererTerm() { return "Hier steht noch keine Rechnung."; }

std::string zahlZuGross(std::string_view ziffern) {
    return "Die Zahl " + zitat(gekuerzt(ziffern)) + " ist zu groß, damit kann ich nicht rechnen.";
}

std::string ergebnisZuGross() {
    return "Hier werden die Zahlen beim Rechnen zu groß, das kann ich nicht genau ausrechnen.";
}

std::string nennerNull(std::string_view bruch) {
    return "Im Bruch " + zitat(bruch) + " ist der Nenner 0, aber durch 0 kann man nicht teilen.";
}

std::string durchNull() { return "Hier wird durch 0 geteilt, aber durch 0 kann man nicht teilen."; }

std::string mitOrt(std::int32_t zeile, std::int32_t stelle, std::string_view satz) {
    return "Zeile " + std::to_string(zeile) + ", Stelle " + std::to_string(stelle) + ": " +
           std::string(satz);
}

}  // namespace Rechenweg::Schreibweise
