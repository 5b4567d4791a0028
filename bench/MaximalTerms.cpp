#include "bench/MaximalTerms.h"

namespace QuotanoBench {
namespace {

std::string Joined(const std::string& item, int count, const std::string& separator) {
    std::string text = item;
    for (int k = 1; k < count; ++k) text += separator + item;
    return text;
}

std::string Repeated(const std::string& item, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += item;
    return text;
}

}  // namespace

std::vector<BenchTerm> MaximalTerms() {
    constexpr int levels = 39;
    constexpr int parentheses = 256;
    return {
        // 170 * 12345678 stays below 2^31, so nothing overflows.
        {"constants170", Joined("12345678", 170, "+"), 0},
        // 512 * 4194303 stays below 2^31.
        {"variables512", Joined("x", 512, "+"), 4194303},
        // (3v + 4) / 7 keeps v = 1, with a reduction of 7/7 at every level.
        {"mixedDeep39", Repeated("ABS(-(", levels) + "1" + Repeated("*3/7+4/7))", levels), 0},
        {"parentheses256", Repeated("(", parentheses) + "x" + Repeated(")", parentheses), 1},
    };
}

}  // namespace QuotanoBench
