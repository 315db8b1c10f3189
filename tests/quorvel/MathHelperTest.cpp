/*
 * Checks digit counts, hexadecimal digits, optional extremes and approximate equality at their
 * edge values.
 */
#include "quorvel/MathHelper.h"

#include <cmath>

#include "support/Support.h"

namespace Tests {
namespace {

using namespace Quorvel::MathHelper;

TEST(MathHelperTest, CountsDigits) {
    for (const auto& [number, length] : {std::pair{0, 1}, {9, 1}, {10, 2}, {1000, 4}, {IntMaxValue, 10}}) {
        EXPECT_EQ(IntLength(number), length);
    }
    EXPECT_THROW(IntLength(-1), std::out_of_range);
    // A third has no finite decimal form, so its count stops at 10.
    for (const auto& [number, places] : {std::pair{0.0, 0}, {1.0, 0}, {0.25, 2}, {-1.5, 1}, {1.0 / 3, 10}}) {
        EXPECT_EQ(GetDecimalPlaces(number), places);
    }
    for (int digit = 0; digit < 16; ++digit) EXPECT_EQ(HexToInt(IntToHex(digit)), digit);
    EXPECT_EQ(HexToInt('G'), -1);
}

TEST(MathHelperTest, ExtremesSkipWhatIsAbsent) {
    EXPECT_EQ(Min(std::nullopt, 3), 3);
    EXPECT_EQ(Max(3, 4), 4);
    EXPECT_EQ(Min(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(Min(std::optional(0.5), 1), 0.5);
    // NaN wins from either side, while an absent value is ignored.
    EXPECT_TRUE(std::isnan(*Min(1.0, NAN)) && std::isnan(*Max(NAN, 1.0)));
}

TEST(MathHelperTest, EqualityIsRelativeAndHoldsAtZero) {
    // Half a unit in a million is a relative difference of 5e-7, which passes; 1e-5 does not.
    EXPECT_TRUE(ApproxEquals(0, 0) && ApproxEquals(1000000, 1000000.5));
    // The tolerance shrinks with the operands, so next to zero even 1e-300 differs.
    EXPECT_FALSE(ApproxEquals(0, 1e-300) || ApproxEquals(1, 1.00001));
    EXPECT_TRUE(IsEqual(0, 0) && IsEqual(1, 1.0000001f) && IsEqual(1, 1.5f, 0.5f));
    EXPECT_FALSE(IsEqual(0, 1e-30f) || IsEqual(Engine::Color{}, Engine::Color{.a = 0.99f}));
}

}  // namespace
}  // namespace Tests
