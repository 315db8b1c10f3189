#pragma once

#include <cstddef>
#include <optional>

#include "base/Bytes.h"

namespace Platform::Crypto {

constexpr std::size_t SealingKeySize = 32;

/// Encrypts and authenticates with AES-256-GCM. The result is a fresh 12-byte nonce, the cipher text and a 16-byte tag.
/// `associated` is not stored: it ties the result to its place. A key of another size throws std::invalid_argument.
Base::Bytes Seal(Base::ByteSpan key, Base::ByteSpan plain, Base::ByteSpan associated);

/// Nothing unless `sealed` is intact and was made with the same key and associated bytes.
std::optional<Base::Bytes> Unseal(Base::ByteSpan key, Base::ByteSpan sealed, Base::ByteSpan associated);

}  // namespace Platform::Crypto
