#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Base {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Two lower-case digits for each byte.
std::string ToHex(ByteSpan bytes);
/// Nothing unless `text` is pairs of hexadecimal digits.
std::optional<Bytes> FromHex(std::string_view text);

/// Reads numbers and blocks from bytes that it does not own. A read past the end throws std::out_of_range and consumes
/// nothing, so a length that comes from a file is checked before anything is allocated for it.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : mBytes(bytes) {}
    explicit ByteReader(Bytes&&) = delete;

    std::size_t Position() const { return mPosition; }
    std::size_t Remaining() const { return mBytes.size() - mPosition; }
    bool AtEnd() const { return Remaining() == 0; }

    ByteSpan ReadBytes(std::uint64_t count);
    std::string ReadText(std::uint64_t count) { return std::string(AsText(ReadBytes(count))); }

    template <class Number>
        requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
    Number Read(std::endian order = std::endian::little) {
        const auto bits = ReadBits(sizeof(Number), order);
        if constexpr (std::same_as<Number, float>) {
            return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        } else if constexpr (std::same_as<Number, double>) {
            return std::bit_cast<double>(bits);
        } else {
            return static_cast<Number>(bits);
        }
    }

private:
    std::uint64_t ReadBits(std::size_t size, std::endian order);

    ByteSpan mBytes;
    std::size_t mPosition = 0;
};

/// Appends numbers and blocks to bytes of its own.
class ByteWriter {
public:
    const Bytes& Data() const { return mBytes; }
    Bytes Take() { return std::exchange(mBytes, {}); }
    /// Keeps the memory.
    void Clear() { mBytes.clear(); }

    void WriteBytes(ByteSpan bytes) { mBytes.insert(mBytes.end(), bytes.begin(), bytes.end()); }
    void WriteText(std::string_view text) { WriteBytes(AsBytes(text)); }

    /// The width is always named, as in `Write<std::uint16_t>(length)`.
    template <class Number>
        requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
    void Write(std::type_identity_t<Number> value, std::endian order = std::endian::little) {
        if constexpr (std::same_as<Number, float>) {
            WriteBits(std::bit_cast<std::uint32_t>(value), sizeof value, order);
        } else if constexpr (std::same_as<Number, double>) {
            WriteBits(std::bit_cast<std::uint64_t>(value), sizeof value, order);
        } else {
            WriteBits(static_cast<std::uint64_t>(value), sizeof value, order);
        }
    }

private:
    void WriteBits(std::uint64_t bits, std::size_t size, std::endian order);

    Bytes mBytes;
};

}  // namespace Base
