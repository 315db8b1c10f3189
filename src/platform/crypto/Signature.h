#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace Platform::Crypto {

constexpr std::size_t SignatureSize = 64;

/// An Ed25519 key that checks signatures.
class PublicKey {
public:
    /// Throws Base::FormatError unless the text holds an Ed25519 public key.
    static PublicKey FromPem(std::string_view pem);
    std::string ToPem() const;

    bool Verify(Base::ByteSpan message, Base::ByteSpan signature) const;

private:
    friend class PrivateKey;
    PublicKey() = default;

    std::array<std::uint8_t, 32> mBytes{};
};

/// An Ed25519 key that signs. The same message always gets the same signature.
class PrivateKey {
public:
    static PrivateKey Generate();
    /// Throws Base::FormatError unless the text holds an Ed25519 private key without a pass phrase.
    static PrivateKey FromPem(std::string_view pem);
    std::string ToPem() const;

    PublicKey Public() const;
    Base::Bytes Sign(Base::ByteSpan message) const;

private:
    PrivateKey() = default;

    std::array<std::uint8_t, 32> mBytes{};
};

}  // namespace Platform::Crypto
