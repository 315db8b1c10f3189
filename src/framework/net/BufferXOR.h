#pragma once

#include <cstdint>
#include <span>

#include <boost/describe/class.hpp>

namespace Framework::Net {

/// The constants of the key stream, which the server must share.
struct BufferXORSettings {
    std::uint32_t xorMultiply = 1664525;
    std::uint32_t xorExtra = 1013904223;
};
BOOST_DESCRIBE_STRUCT(BufferXORSettings, (), (xorMultiply, xorExtra))

/// A Diffie-Hellman key agreement modulo 2^64 - 59, and an XOR key stream, for the play logic's codec. They only
/// obscure the bytes: keys this short are easily found. What protects a connection is `wss`. Main thread only.
class BufferXOR {
public:
    static inline std::uint32_t XOR_MULTIPLY = BufferXORSettings().xorMultiply;
    static inline std::uint32_t XOR_EXTRA = BufferXORSettings().xorExtra;
    /// For the play logic to keep the agreed secret in.
    static inline std::uint32_t SECRET_LOW = 0;
    static inline std::uint32_t SECRET_HIGH = 0;
    static inline std::uint32_t CLIENT_RANDOM_KEY_LOW = 0;
    static inline std::uint32_t CLIENT_RANDOM_KEY_HIGH = 0;

    static void Configure(const BufferXORSettings& settings);

    /// Fills the two client words, each from 0 to 2147483646.
    static void generateClientRandomKey();
    /// The client's public value. The exponent is the bitwise OR of the two words.
    static std::uint64_t LoadDHExchage(std::uint32_t low, std::uint32_t high);
    static std::uint64_t PowModP(std::uint64_t a, std::uint64_t b);
    /// For operands below the modulus.
    static std::uint64_t MulModP(std::uint64_t a, std::uint64_t b);

    /// The seed for the next byte of the key stream.
    static std::uint32_t TyRand(std::uint32_t randSeed, std::uint32_t secretMulti, std::uint32_t secretExtra);
    /// Applies the key stream from `index` to the end; doing so twice restores the bytes. Throws std::out_of_range for
    /// a negative index.
    static void XorCoding(std::uint32_t seed, std::span<std::uint8_t> buffer, int index, std::uint32_t secretMulti,
                          std::uint32_t secretExtra);
};

}  // namespace Framework::Net
