#include "rechenweg/loesung/Zahltext.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Rechenweg {

std::string zahlAlsText(Gross wert) {
    if (wert == 0) return "0";
    const bool negativ = wert < 0;
    __extension__ using Betrag = unsigned __int128;
    Betrag rest = negativ ? Betrag(0) - static_cast<Betrag>(wert) : static_cast<Betrag>(wert);
    std::string text;
    while (rest != 0) {
        text.push_back(static_cast<char>('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    }
    if (negativ) text.push_back('-');
    std::reverse(text.begin(), text.end());
    return text;
}

bool passt32(Gross wert) {
    return wert >= std::numeric_limits<std::int32_t>::min() &&
           wert <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace Rechenweg
