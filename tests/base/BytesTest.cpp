/*
 * Tests that numbers are written as fixed bytes and read back unchanged, that a failed read leaves
 * the reader in place, and that hex is parsed strictly.
 */
#include "base/Bytes.h"

#include "support/Support.h"

namespace Tests {
namespace {

TEST(BytesTest, NumbersKeepTheirWidthSignAndOrder) {
    Base::ByteWriter writer;
    writer.Write<std::int16_t>(-2);
    writer.Write<float>(1, std::endian::big);
    writer.Write<double>(-0.1);
    // The float alone is written with its high byte first; -2 appears low byte first, as feff.
    EXPECT_EQ(Base::ToHex(writer.Data()), "feff3f8000009a9999999999b9bf");

    Base::ByteReader reader(writer.Data());
    EXPECT_EQ(reader.Read<std::int16_t>(), -2);
    EXPECT_EQ(reader.Read<float>(std::endian::big), 1);
    EXPECT_EQ(reader.Read<double>(), -0.1);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(BytesTest, AReadPastTheEndConsumesNothing) {
    Base::ByteReader reader(Base::AsBytes("abc"));
    EXPECT_THROW(reader.Read<std::uint32_t>(), std::out_of_range);
    // Cut to 32 bits this length would be 1, and the read would wrongly succeed.
    EXPECT_THROW(reader.ReadText((std::uint64_t{1} << 32) + 1), std::out_of_range);
    EXPECT_EQ(reader.ReadText(3), "abc");
}

TEST(BytesTest, HexIsPairsOfDigitsOnly) {
    EXPECT_EQ(Base::FromHex("0aFf"), (Base::Bytes{10, 255}));
    for (const auto* text : {"a", "0x", "-1", " 1"}) EXPECT_FALSE(Base::FromHex(text)) << text;
}

}  // namespace
}  // namespace Tests
