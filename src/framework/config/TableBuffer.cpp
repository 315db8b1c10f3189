/*
 * Decodes whole numbers from groups of seven bits, lowest group first, where a set high bit says
 * that another byte follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Lengths are read the
 * same way.
 */
#include "framework/config/TableBuffer.h"

#include "base/Errors.h"

namespace Framework::Config {
namespace {

constexpr const char* CutShort = "The table is cut short.";

}  // namespace

bool TableBuffer::ReadBool() {
    return ReadUnsigned(1) != 0;
}

int TableBuffer::ReadSize() {
    const auto size = ReadUnsigned(31);
    if (size > mReader.Remaining()) throw Base::FormatError(CutShort);
    return static_cast<int>(size);
}

Base::Bytes TableBuffer::ReadBytes() {
    const auto bytes = Take(ReadSize());
    return {bytes.begin(), bytes.end()};
}

Base::ByteSpan TableBuffer::Take(int count) {
    if (std::cmp_greater(count, mReader.Remaining())) throw Base::FormatError(CutShort);
    return mReader.ReadBytes(static_cast<std::uint64_t>(count));
}

std::uint64_t TableBuffer::ReadUnsigned(int bits) {
    std::uint64_t value = 0;
    for (int shift = 0; shift < bits; shift += 7) {
        const std::uint64_t byte = ReadByte();
        // The last byte may fill only the bits that remain: of 31 bits, the fifth byte has three,
        // so anything above 7 is refused.
        if (bits - shift < 7 && byte >> (bits - shift)) break;
        value |= (byte & 0x7F) << shift;
        if (byte < 0x80) return value;
    }
    throw Base::FormatError("A number in the table does not fit its type.");
}

std::int64_t TableBuffer::ReadSigned(int bits) {
    const auto folded = ReadUnsigned(bits);
    // The lowest bit carries the sign: 4 gives 2, and 3 gives ~1, which is -2.
    return static_cast<std::int64_t>(folded & 1 ? ~(folded >> 1) : folded >> 1);
}

}  // namespace Framework::Config
