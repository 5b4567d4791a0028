#pragma once

#include <cstdint>

namespace Blatt {

// SplitMix64 with a fixed mapping onto ranges, so that a seed gives the
// same numbers with every compiler and standard library.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : zustand_(saat) {}

    std::uint64_t naechste();
    // Uniform within [von, bis] up to a bias below 2^-32; expects von <= bis.
    std::int64_t zahl(std::int64_t von, std::int64_t bis);
    // True with the chance 1 in n.
    bool einsAus(std::int64_t n);

private:
    std::uint64_t zustand_;
};

}  // namespace Blatt
