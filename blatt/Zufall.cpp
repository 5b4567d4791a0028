#include "blatt/Zufall.h"

namespace Blatt {

std::uint64_t Zufall::naechste() {
    std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::int64_t Zufall::zahl(std::int64_t von, std::int64_t bis) {
    const auto umfang = static_cast<std::uint64_t>(bis - von) + 1;
    return von + static_cast<std::int64_t>(naechste() % umfang);
}

bool Zufall::einsAus(std::int64_t n) { return zahl(1, n) == 1; }

}  // namespace Blatt
