/*
 * Does the arithmetic of the key agreement and applies the key stream. Powers are built from
 * `MulModP`, and products from `AddModP`, which keeps every step within 64 bits. `XorCoding` draws
 * its bytes from `TyRand`, feeding each result back in as the next seed.
 */
#include "framework/net/BufferXOR.h"

#include <stdexcept>

#include "platform/crypto/Random.h"

namespace Framework::Net {
namespace {

constexpr std::uint64_t Generator = 7;
constexpr std::uint64_t P = 18446744073709551557ULL;

std::uint64_t AddModP(std::uint64_t a, std::uint64_t b) {
    // The plain sum could overflow, so `a` is compared with `P - b` instead: P - 1 plus 2 gives (P
    // - 1) - (P - 2) = 1. Both operands must be below `P`.
    return a < P - b ? a + b : a - (P - b);
}

std::uint32_t RandomWord() {
    constexpr std::uint32_t Bound = 0x7FFFFFFF;
    for (;;) {
        const auto bytes = Platform::Crypto::RandomBytes(sizeof Bound);
        // The mask leaves 0 to 2147483647. The top value is drawn again rather than folded back,
        // which keeps the others equally likely.
        if (const auto word = Base::ByteReader(bytes).Read<std::uint32_t>() & Bound; word < Bound) return word;
    }
}

}  // namespace

void BufferXOR::Configure(const BufferXORSettings& settings) {
    XOR_MULTIPLY = settings.xorMultiply;
    XOR_EXTRA = settings.xorExtra;
}

void BufferXOR::generateClientRandomKey() {
    CLIENT_RANDOM_KEY_LOW = RandomWord();
    CLIENT_RANDOM_KEY_HIGH = RandomWord();
}

std::uint64_t BufferXOR::LoadDHExchage(std::uint32_t low, std::uint32_t high) {
    return PowModP(Generator, low | high);
}

std::uint64_t BufferXOR::PowModP(std::uint64_t a, std::uint64_t b) {
    if (a > P) a -= P;
    if (b == 0) return 1;
    if (b == 1) return a;
    // Halving the exponent keeps the recursion within 64 levels. For 5 the root is a^2, its square
    // a^4, and the odd bit adds the last factor.
    const auto root = PowModP(a, b >> 1);
    const auto square = MulModP(root, root);
    return b & 1 ? MulModP(square, a) : square;
}

// By doubling and adding, since a 32-bit target has no 128-bit integers.
std::uint64_t BufferXOR::MulModP(std::uint64_t a, std::uint64_t b) {
    std::uint64_t result = 0;
    for (; b != 0; b >>= 1, a = AddModP(a, a)) {
        if (b & 1) result = AddModP(result, a);
    }
    return result;
}

std::uint32_t BufferXOR::TyRand(std::uint32_t randSeed, std::uint32_t secretMulti, std::uint32_t secretExtra) {
    // The sum wraps at 32 bits, and bits 16 to 30 of it are the result, 0 to 32767. Seed 1 with
    // the default constants gives 1015568748 >> 16 = 15496.
    return (secretExtra + randSeed * secretMulti) >> 16 & 0x7FFF;
}

void BufferXOR::XorCoding(std::uint32_t seed, std::span<std::uint8_t> buffer, int index, std::uint32_t secretMulti,
                          std::uint32_t secretExtra) {
    // Checked before the cast, which would turn a negative index into a huge one and skip the loop
    // silently.
    if (index < 0) throw std::out_of_range("The index is negative.");
    for (auto i = static_cast<std::size_t>(index); i < buffer.size(); ++i) {
        seed = TyRand(seed, secretMulti, secretExtra);
        // The low 8 bits are used, 136 for a seed of 15496. The stream starts at `index`, so
        // decoding needs the same index and seed.
        buffer[i] ^= static_cast<std::uint8_t>(seed);
    }
}

}  // namespace Framework::Net
