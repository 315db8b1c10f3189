/*
 * Pins down how decoding, encoding, splitting and number parsing treat malformed, empty and
 * oversized input.
 */
#include "base/Text.h"

#include "support/Support.h"

namespace Tests {
namespace {

TEST(TextTest, InvalidUtf8ReadsAsReplacementCharacters) {
    EXPECT_EQ(Base::DecodeUtf8("a東🀄"), U"a東🀄");
    // Each broken sequence yields one replacement character, however many bytes it has: a stray
    // byte, a cut-off character, an overlong zero, an encoded surrogate.
    for (const auto* broken : {"a\xFF", "a\xE6\x9D", "a\xC0\x80", "a\xED\xA0\x80"}) {
        EXPECT_EQ(Base::DecodeUtf8(broken), U"a\uFFFD");
    }
    EXPECT_EQ(Base::EncodeUtf8(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(TextTest, SplittingKeepsEmptyParts) {
    EXPECT_THAT(Base::Split(",a,,", ','), ElementsAre("", "a", "", ""));
}

TEST(TextTest, ANumberIsTheWholeTextAndFits) {
    EXPECT_EQ(Base::ParseNumber<int>(" +12\n"), 12);
    EXPECT_EQ(Base::ParseNumber<double>("-1.5e2"), -150);
    // 2147483648 is one more than a 32-bit int holds.
    for (const auto* text : {"", " ", "+", "+-1", "1 2", "1.0", "0x1", "2147483648"}) {
        EXPECT_FALSE(Base::ParseNumber<int>(text)) << text;
    }
}

}  // namespace
}  // namespace Tests
