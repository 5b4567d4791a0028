#include "rechenweg/schreibweise/Utf8.h"

namespace Rechenweg::Schreibweise {

namespace {

bool istFolgebyte(unsigned char b) { return (b & 0xC0U) == 0x80U; }

// The character at text[i], or KeinZeichen with length 1.
Schriftzeichen liesZeichen(std::string_view text, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80U) return {b0, i, 1};
    std::size_t laenge = 0;
    char32_t code = 0;
    char32_t kleinster = 0;
    if ((b0 & 0xE0U) == 0xC0U) {
        laenge = 2;
        code = b0 & 0x1FU;
        kleinster = 0x80;
    } else if ((b0 & 0xF0U) == 0xE0U) {
        laenge = 3;
        code = b0 & 0x0FU;
        kleinster = 0x800;
    } else if ((b0 & 0xF8U) == 0xF0U) {
        laenge = 4;
        code = b0 & 0x07U;
        kleinster = 0x10000;
    } else {
        return {KeinZeichen, i, 1};
    }
    if (i + laenge > text.size()) return {KeinZeichen, i, 1};
    for (std::size_t k = 1; k < laenge; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if (!istFolgebyte(b)) return {KeinZeichen, i, 1};
        code = (code << 6U) | (b & 0x3FU);
    }
    if (code < kleinster || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {KeinZeichen, i, 1};
    return {code, i, laenge};
}

}  // namespace

std::vector<Schriftzeichen> zerlegeUtf8(std::string_view text) {
    std::vector<Schriftzeichen> zeichen;
    zeichen.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        zeichen.push_back(liesZeichen(text, i));
        i += zeichen.back().laenge;
    }
    return zeichen;
}

bool istLeer(char32_t code) {
    return code == U' ' || code == U'\t' || code == 0x00A0 || code == 0x2009 || code == 0x202F;
}

}  // namespace Rechenweg::Schreibweise
