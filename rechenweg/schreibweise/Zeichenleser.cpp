#include "rechenweg/schreibweise/Zeichenleser.h"

#include "rechenweg/schreibweise/Utf8.h"

namespace Rechenweg::Schreibweise {

namespace {

bool istZiffer(char32_t c) { return c >= U'0' && c <= U'9'; }

bool istBuchstabe(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
    // Latin letters with accents and umlauts, without "×" and "÷".
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

bool istKomma(char32_t c) { return c == U',' || c == U'.'; }

Zeichenart einzelzeichen(char32_t c) {
    switch (c) {
        case U'+':
            return Zeichenart::Plus;
        case U'-':
        case 0x2212:  // "−"
        case 0x2013:  // "–", as word processors turn a typed minus
            return Zeichenart::Minus;
        case U'*':
        case 0x00B7:  // "·"
        case 0x00D7:  // "×"
        case 0x22C5:  // "⋅"
            return Zeichenart::Mal;
        case U':':
        case 0x00F7:  // "÷"
            return Zeichenart::Geteilt;
        case U'/':
            return Zeichenart::Strich;
        case U'(':
            return Zeichenart::Auf;
        case U')':
            return Zeichenart::Zu;
        default:
            return istKomma(c) ? Zeichenart::Komma : Zeichenart::Unbekannt;
    }
}

}  // namespace

std::vector<Zeichenstueck> zerlegeTeil(std::string_view text) {
    const std::vector<Schriftzeichen> zeichen = zerlegeUtf8(text);
    const auto n = static_cast<std::int32_t>(zeichen.size());
    const auto code = [&](std::int32_t i) {
        return i < n ? zeichen[static_cast<std::size_t>(i)].code : char32_t{0};
    };
    const auto textVon = [&](std::int32_t von, std::int32_t bis) {
        const std::size_t anfang = zeichen[static_cast<std::size_t>(von)].byte;
        const Schriftzeichen& letztes = zeichen[static_cast<std::size_t>(bis - 1)];
        return std::string(text.substr(anfang, letztes.byte + letztes.laenge - anfang));
    };

    std::vector<Zeichenstueck> stuecke;
    for (std::int32_t i = 0; i < n;) {
        const char32_t c = code(i);
        if (istLeer(c)) {
            ++i;
            continue;
        }
        std::int32_t ende = i + 1;
        Zeichenart art = einzelzeichen(c);
        if (istZiffer(c)) {
            art = Zeichenart::Zahl;
            while (istZiffer(code(ende))) ++ende;
            if (istKomma(code(ende)) && istZiffer(code(ende + 1))) {
                art = Zeichenart::Kommazahl;
                ende += 2;
                while (istZiffer(code(ende))) ++ende;
            }
        } else if (istBuchstabe(c)) {
            art = Zeichenart::Buchstaben;
            while (istBuchstabe(code(ende))) ++ende;
        } else if (istKomma(c) && istZiffer(code(ende))) {
            art = Zeichenart::Kommazahl;
            while (istZiffer(code(ende))) ++ende;
        }
        stuecke.push_back({art, textVon(i, ende), i, ende});
        i = ende;
    }
    return stuecke;
}

}  // namespace Rechenweg::Schreibweise
