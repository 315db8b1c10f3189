/*
 * Reads one value of each kind from a hand-written byte sequence, then checks that damaged or
 * oversized values are refused with a FormatError.
 */
#include "framework/config/TableBuffer.h"

#include <limits>

#include "support/Support.h"

namespace Tests {
namespace {

using Framework::Config::TableBuffer;

TEST(TableBufferTest, ReadsTheDocumentedEncoding) {
    // Each piece holds one value, in the order of the reads below. A read that takes too few or
    // too many bytes would upset those after it.
    const auto bytes = *Base::FromHex(
        "01"
        "ff"
        "feff03"
        "d804"
        "ffffffff0f"
        "ffffffffffffffffff01"
        "0000c03f"
        "000000000000f8bf"
        "03e69db1"
        "020708");
    TableBuffer buffer(bytes);
    EXPECT_TRUE(buffer.ReadBool());
    EXPECT_EQ(buffer.ReadByte(), 255);
    EXPECT_EQ(buffer.ReadShort(), 32767);
    EXPECT_EQ(buffer.ReadInt(), 300);
    EXPECT_EQ(buffer.ReadInt(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(buffer.ReadLong(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(buffer.ReadFloat(), 1.5f);
    EXPECT_EQ(buffer.ReadDouble(), -1.5);
    EXPECT_EQ(buffer.ReadString(), "東");
    EXPECT_THAT(buffer.ReadBytes(), ElementsAre(7, 8));
    // Shows that the reads together used up exactly the bytes given.
    EXPECT_TRUE(buffer.AtEnd());
}

TEST(TableBufferTest, RefusesWhatIsCutShortOrDoesNotFit) {
    // Each case gets a fresh buffer, so a failed read cannot influence the next. The reader is
    // passed as a member pointer because the return types differ.
    const auto refuses = [](std::string_view hex, auto read) {
        const auto bytes = *Base::FromHex(hex);
        TableBuffer buffer(bytes);
        EXPECT_THROW((buffer.*read)(), Base::FormatError) << hex;
    };
    // The cases mix values out of range with input that stops early: the float has three of its
    // four bytes, and the last text announces two bytes but has one.
    refuses("02", &TableBuffer::ReadBool);
    refuses("808004", &TableBuffer::ReadShort);
    refuses("80", &TableBuffer::ReadInt);
    refuses("ffffffff1f", &TableBuffer::ReadInt);
    refuses("8080808080808080808000", &TableBuffer::ReadLong);
    refuses("000000", &TableBuffer::ReadFloat);
    refuses("ffffffff0700", &TableBuffer::ReadSize);
    refuses("0241", &TableBuffer::ReadString);
}

}  // namespace
}  // namespace Tests
