#pragma once

#include <string>
#include <string_view>

#include "rechenweg/sprache/Sprechtext.h"

// What the files behind Sprechtext.h share; not for other folders.
namespace Rechenweg {

std::string durch(const Bruch& bruch, Sprechweise weise);

// A text inside a written row, read as a formula: "3/4" as "drei durch
// vier", "1 3/4" as two numbers.
std::string sprichFormeltext(std::string_view text, Sprechweise weise);

}  // namespace Rechenweg
