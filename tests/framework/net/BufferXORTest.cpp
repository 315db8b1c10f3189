/*
 * Checks the arithmetic of the key agreement and the XOR key stream against fixed values,
 * including the ends of their ranges.
 */
#include "framework/net/BufferXOR.h"

#include "base/Bytes.h"
#include "support/Support.h"

namespace Tests {
namespace {

using Framework::Net::BufferXOR;

// The expected values were worked out with integers of unlimited size.
TEST(BufferXORTest, TheKeyAgreementIsExact) {
    constexpr std::uint64_t P = 18446744073709551557ULL;
    // P - 1 is -1 modulo P, so its square is 1, though the full product needs 128 bits.
    EXPECT_EQ(BufferXOR::MulModP(P - 1, P - 1), 1u);
    // P is 2^64 - 59, which leaves 59.
    EXPECT_EQ(BufferXOR::PowModP(2, 64), 59u);
    EXPECT_EQ(BufferXOR::PowModP(P, 0), 1u);
    // An exponent of 1 returns the base unreduced, not 0.
    EXPECT_EQ(BufferXOR::PowModP(P, 1), P);
    EXPECT_EQ(BufferXOR::PowModP(P + 3, 0xFEDCBA9876543210), 7325810810328670700ULL);
    EXPECT_EQ(BufferXOR::LoadDHExchage(65539, 5), 11141756856680539311ULL);

    BufferXOR::generateClientRandomKey();
    const std::pair first(BufferXOR::CLIENT_RANDOM_KEY_LOW, BufferXOR::CLIENT_RANDOM_KEY_HIGH);
    BufferXOR::generateClientRandomKey();
    EXPECT_NE(first, std::pair(BufferXOR::CLIENT_RANDOM_KEY_LOW, BufferXOR::CLIENT_RANDOM_KEY_HIGH));
    // The combined bits stay below 2^31 only if both halves do.
    EXPECT_LT(first.first | first.second, 1u << 31);
}

TEST(BufferXORTest, TheKeyStreamIsExactAndBeginsAtTheIndex) {
    Base::Bytes bytes(7);
    const auto apply = [&](int index) { BufferXOR::XorCoding(0xDEADBEEF, bytes, index, 1664525, 1013904223); };
    apply(2);
    EXPECT_EQ(Base::ToHex(bytes), "0000aba74a0e1e");
    apply(2);
    // An index past the seven bytes changes nothing, and the second apply(2) has undone the first.
    apply(8);
    EXPECT_EQ(bytes, Base::Bytes(7));
    EXPECT_THROW(apply(-1), std::out_of_range);
}

}  // namespace
}  // namespace Tests
