/*
 * Converts between bytes, hexadecimal text and numbers in either byte order. Number reads go
 * through ReadBytes, which alone checks bounds and moves the position, while ShiftOf gives reader
 * and writer the same layout.
 */
#include "base/Bytes.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace Base {
namespace {

// For a two-byte number, index 0 shifts by 0 in little-endian order and by 8 in big-endian order,
// so 0x1234 is written as 34 12 or 12 34.
std::size_t ShiftOf(std::size_t index, std::size_t size, std::endian order) {
    return 8 * (order == std::endian::little ? index : size - 1 - index);
}

}  // namespace

std::string ToHex(ByteSpan bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Parsing stops at the first character that is not a digit, so "1g" ends one short and is
        // refused.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

ByteSpan ByteReader::ReadBytes(std::uint64_t count) {
    // Comparing with the remainder avoids a sum that a huge count could overflow.
    if (count > Remaining()) {
        throw std::out_of_range(fmt::format("Can not read {} bytes at offset {}: the data ends after {} bytes.", count,
                                            mPosition, mBytes.size()));
    }
    const auto bytes = mBytes.subspan(mPosition, static_cast<std::size_t>(count));
    mPosition += bytes.size();
    return bytes;
}

std::uint64_t ByteReader::ReadBits(std::size_t size, std::endian order) {
    const auto bytes = ReadBytes(size);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < size; ++i) bits |= std::uint64_t{bytes[i]} << ShiftOf(i, size, order);
    return bits;
}

void ByteWriter::WriteBits(std::uint64_t bits, std::size_t size, std::endian order) {
    for (std::size_t i = 0; i < size; ++i) mBytes.push_back(static_cast<std::uint8_t>(bits >> ShiftOf(i, size, order)));
}

}  // namespace Base
