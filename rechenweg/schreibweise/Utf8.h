#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Rechenweg::Schreibweise {

// One character as the pupil sees it, where it stands in the bytes of the
// text. A byte that does not begin a valid UTF-8 sequence is a character
// of its own with the code KeinZeichen, so no byte is lost or counted twice.
struct Schriftzeichen {
    char32_t code = 0;
    std::size_t byte = 0;
    std::size_t laenge = 1;
};

constexpr char32_t KeinZeichen = 0xFFFD;

std::vector<Schriftzeichen> zerlegeUtf8(std::string_view text);

// A blank between numbers and signs: space, tab, and the non-breaking and
// thin spaces a word processor puts in.
bool istLeer(char32_t code);

}  // namespace Rechenweg::Schreibweise
