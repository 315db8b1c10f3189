#pragma once

#include <cstdint>
#include <span>

namespace Platform::Packages {

/// How a bundle's data is stored in its file. The last two only keep casual eyes out; they protect nothing.
enum class Layout { Plain, Scrambled, Offset };

/// What stands before the data in the offset layout.
constexpr std::uint64_t OffsetLayoutPadding = 32;

/// Scrambles, and so also unscrambles.
inline void Scramble(std::span<std::uint8_t> bytes, std::uint8_t key) {
    for (auto& byte : bytes) byte ^= key;
}

}  // namespace Platform::Packages
