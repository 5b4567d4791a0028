#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rechenweg/loesung/Primfaktoren.h"

namespace {

using namespace Rechenweg;
using Liste = std::vector<Gross>;

TEST(Primfaktoren, AufsteigendBisZurLetztenPrimzahl) {
    const struct {
        Gross zahl;
        Liste faktoren;
    } faelle[] = {
        {1, {}},
        {12, {2, 2, 3}},
        {2147483647, {2147483647}},
        {2147483648, Liste(31, 2)},
        {2147483646, {2, 3, 3, 7, 11, 31, 151, 331}},
        // The largest 32-bit prime, and squares of primes beyond the table of
        // primes below 2^16, which need 64 bits.
        {4294967291, {4294967291}},
        {Gross{65537} * 65537, {65537, 65537}},
        {Gross{65537} * 65539 * 4, {2, 2, 65537, 65539}},
    };
    for (const auto& fall : faelle) EXPECT_EQ(primfaktoren(fall.zahl), fall.faktoren);
}

TEST(Primfaktoren, KurzNurMitHoechstensAchtFaktorenUnter1000) {
    EXPECT_EQ(kurzePrimfaktoren(1000), (Liste{2, 2, 2, 5, 5, 5}));
    EXPECT_EQ(kurzePrimfaktoren(256), Liste(8, 2));
    EXPECT_EQ(kurzePrimfaktoren(997 * 991), (Liste{991, 997}));
    EXPECT_EQ(kurzePrimfaktoren(512), std::nullopt);
    EXPECT_EQ(kurzePrimfaktoren(1009), std::nullopt);
    EXPECT_EQ(kurzePrimfaktoren(2 * 1009), std::nullopt);
    // Beyond 64 bits the divisions are 128-bit ones.
    Gross hoch7 = 1;
    for (int i = 0; i < 7; ++i) hoch7 *= 997;
    ASSERT_GT(hoch7, Gross{1} << 64);
    EXPECT_EQ(kurzePrimfaktoren(hoch7), Liste(7, 997));
    EXPECT_EQ(kurzePrimfaktoren(Gross{1} << 70), std::nullopt);
}

}  // namespace
