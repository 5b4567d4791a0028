#pragma once

#include <string>
#include <string_view>

namespace Rechenweg {

// A number or term of the checker's own notes in the signs of the exercise
// book: every "-" written as the minus sign "−" ("auf den Nenner −20").
std::string mitSchulminus(std::string_view text);

}  // namespace Rechenweg
