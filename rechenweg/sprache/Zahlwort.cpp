#include "rechenweg/sprache/Zahlwort.h"

#include <array>

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {
namespace {

constexpr std::array<const char*, 20> BisZwanzig{
    "null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
    "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
    "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
constexpr std::array<const char*, 10> Zehner{"",        "",        "zwanzig", "dreißig", "vierzig",
                                             "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// 1 to 999 as one word; "ein" instead of "eins" at the end where a noun or
// "tausend" follows.
std::string unterTausend(int n, bool vorWort) {
    std::string wort;
    if (n >= 100) {
        wort = std::string(n / 100 == 1 ? "ein" : BisZwanzig[static_cast<std::size_t>(n / 100)]) +
               "hundert";
        n %= 100;
    }
    if (n == 1) return wort + (vorWort ? "ein" : "eins");
    if (n > 0 && n < 20) return wort + BisZwanzig[static_cast<std::size_t>(n)];
    if (n >= 20) {
        if (n % 10 == 1) {
            wort += "einund";
        } else if (n % 10 != 0) {
            wort += std::string(BisZwanzig[static_cast<std::size_t>(n % 10)]) + "und";
        }
        wort += Zehner[static_cast<std::size_t>(n / 10)];
    }
    return wort;
}

// Below a million, as one word.
std::string unterMillion(int n, bool vorWort) {
    std::string wort;
    if (n >= 1000) wort = unterTausend(n / 1000, true) + "tausend";
    if (n % 1000 != 0) wort += unterTausend(n % 1000, vorWort);
    return wort;
}

struct Grossstufe {
    Gross wert;
    const char* einzahl;
    const char* mehrzahl;
};

constexpr std::array<Grossstufe, 2> Stufen{{
    {1'000'000'000, "Milliarde", "Milliarden"},
    {1'000'000, "Million", "Millionen"},
}};

// A positive readable value; `vorWort`: a noun follows ("ein Drittel").
std::string kardinal(Gross n, bool vorWort) {
    std::string wort;
    for (const Grossstufe& stufe : Stufen) {
        const Gross anzahl = n / stufe.wert;
        if (anzahl == 0) continue;
        if (!wort.empty()) wort += ' ';
        // "eine Million", "einundzwanzig Millionen", "einhunderteine Millionen".
        std::string zahl = anzahl == 1 ? "eine" : kardinal(anzahl, true);
        if (zahl.size() >= 3 && zahl.compare(zahl.size() - 3, 3, "ein") == 0) zahl += 'e';
        wort += zahl + ' ' + (anzahl == 1 ? stufe.einzahl : stufe.mehrzahl);
        n %= stufe.wert;
    }
    if (n == 0) return wort.empty() ? "null" : wort;
    if (!wort.empty()) wort += ' ';
    return wort + unterMillion(static_cast<int>(n), vorWort);
}

// The digits of |wert|, also for the smallest value, whose size has no
// positive counterpart.
std::string betragsziffern(Gross wert) {
    std::string ziffern = zahlAlsText(wert);
    if (ziffern.front() == '-') ziffern.erase(0, 1);
    return ziffern;
}

std::string ziffernGruppen(const std::string& ziffern) {
    std::string text;
    const std::size_t erste = ziffern.size() % 3 == 0 ? 3 : ziffern.size() % 3;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i > 0) text += (i >= erste && (i - erste) % 3 == 0) ? ", " : " ";
        text += BisZwanzig[static_cast<std::size_t>(ziffern[i] - '0')];
    }
    return text;
}

bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() &&
           text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// The cardinal as the first part of a compound: no blanks, lower case,
// "ein" for "eine" before "million" and "milliarde" ("Hunderteinmillionstel"),
// no "ein" before "hundert", "tausend", "million" and "milliarde" at the start.
std::string alsVorderteil(Gross n) {
    std::string wort;
    for (const char c : kardinal(n, true)) {
        if (c == ' ') continue;
        wort += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    for (std::size_t stelle = wort.find("einemilli"); stelle != std::string::npos;
         stelle = wort.find("einemilli", stelle))
        wort.erase(stelle + 3, 1);
    for (const char* ein : {"eine", "ein"}) {
        const std::string vorne(ein);
        for (const char* stufe : {"hundert", "tausend", "million", "milliarde"}) {
            if (wort.compare(0, vorne.size() + std::string(stufe).size(), vorne + stufe) == 0)
                return wort.substr(vorne.size());
        }
    }
    return wort;
}

// Ordinal stems of 1 to 19 before "tel": "ein", "drit", "sieb", "ach".
std::string ordinalstamm(int n) {
    switch (n) {
        case 1:
            return "ein";
        case 3:
            return "drit";
        case 7:
            return "sieb";
        case 8:
            return "ach";
        default:
            return BisZwanzig[static_cast<std::size_t>(n)];
    }
}

}  // namespace

bool alsWortLesbar(Gross wert) { return betragsziffern(wert).size() <= LesbareStellen; }

namespace {

std::string zahlwort(Gross wert, bool vorWort) {
    const std::string minus = wert < 0 ? "minus " : "";
    if (!alsWortLesbar(wert)) return minus + ziffernGruppen(betragsziffern(wert));
    return minus + kardinal(betrag(wert), vorWort);
}

}  // namespace

std::string zahlwort(Gross wert) { return zahlwort(wert, false); }

std::string zahlwortVorNomen(Gross wert) { return zahlwort(wert, true); }

std::string ziffernwort(Gross wert) {
    const std::string ziffern = betragsziffern(wert);
    std::string text = wert < 0 ? "minus" : "";
    for (const char ziffer : ziffern) {
        if (!text.empty()) text += ' ';
        text += BisZwanzig[static_cast<std::size_t>(ziffer - '0')];
    }
    return text;
}

std::string nennerwort(Gross nenner) {
    const Gross n = betrag(nenner);
    const int letzte = static_cast<int>(n % 100);
    std::string wort;
    if (n < 20) {
        wort = ordinalstamm(static_cast<int>(n)) + "tel";
    } else if (letzte > 0 && letzte < 20) {
        wort = alsVorderteil(n - letzte) + ordinalstamm(letzte) + "tel";
    } else {
        wort = alsVorderteil(n);
        // "zwei Millionen" gives "Zweimillionstel", "eine Milliarde" "Milliardstel".
        for (const char* ende : {"en", "e"}) {
            if ((endetMit(wort, "millionen") || endetMit(wort, "milliarden") ||
                 endetMit(wort, "milliarde")) &&
                endetMit(wort, ende)) {
                wort.resize(wort.size() - std::string(ende).size());
                break;
            }
        }
        wort += "stel";
    }
    wort[0] = static_cast<char>(wort[0] - 'a' + 'A');
    return wort;
}

}  // namespace Rechenweg
