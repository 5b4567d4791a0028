#pragma once

#include <string>
#include <vector>

namespace QuotanoBench {

// Terms that fill the 1024-byte code buffer, or nest as deep as allowed.
struct BenchTerm {
    std::string name;
    std::string text;
    int var1;  // value of x for the evaluators
};

// 170 constants joined by "+" (1020 code bytes), 512 variables joined by
// "+" (1024 bytes), 39 levels of ABS(-(...*3/7+4/7)) whose every step
// reduces a fraction (1020 bytes), and x inside 256 parentheses.
std::vector<BenchTerm> MaximalTerms();

}  // namespace QuotanoBench
