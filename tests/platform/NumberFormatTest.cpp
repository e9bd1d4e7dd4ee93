/*
 * Runs pairs of value and pattern through NumberFormat::format in one table and compares the text
 * exactly, then checks the direct helpers n0 and toString.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/ui/NumberFormat.h"

namespace ch {
namespace {

TEST(NumberFormatTest, FormatsWithoutCultureAndRoundsHalfAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // Rounding comes before grouping, so 999.5 gains a digit and a comma and reads "1,000". A
    // negative value that rounds to zero loses its sign: -0.4 gives "0". The pattern "X9" gives
    // the same text as an empty one, and NaN ignores its pattern.
    const Case cases[] = {
        {0, "n0", "0"},
        {999, "n0", "999"},
        {1234567, "n0", "1,234,567"},
        {9999999, "n0", "9,999,999"},
        {-1234567, "N0", "-1,234,567"},
        {999.5, "N0", "1,000"},
        {1234.5678, "N2", "1,234.57"},
        {9.4, "F0", "9"},
        {9.5, "F0", "10"},
        {9.6, "F0", "10"},
        {-2.5, "F0", "-3"},
        {-0.4, "F0", "0"},
        {0.125, "F2", "0.13"},
        {static_cast<float>(9.45), "F1", "9.4"},  // the float lies just below 9.45
        {1e20, "F0", "100000000000000000000"},
        {59.0f, "F0", "59"},
        {7, "D2", "07"},
        {-7, "D3", "-007"},
        {1.5, "", "1.5"},
        {1.5, "X9", "1.5"},
        {std::nan(""), "N0", "NaN"},
        {-std::numeric_limits<double>::infinity(), "F0", "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormat::format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    EXPECT_EQ(NumberFormat::n0(4000), "4,000");
    EXPECT_EQ(NumberFormat::toString(int64_t{-42}), "-42");
    EXPECT_EQ(NumberFormat::toString(-0.0), "0");
}

}  // namespace
}  // namespace ch
