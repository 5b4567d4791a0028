#include <gtest/gtest.h>

#include "rechenweg/schreibweise/Schulterm.h"

TEST(Schulterm, smoke) {
    const auto t = Rechenweg::leseSchulterm("1 1/2 + 3/4");
    ASSERT_TRUE(t.wert) << t.fehler;
    EXPECT_EQ(t.wert->z, 9);
}
