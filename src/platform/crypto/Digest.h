#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/Bytes.h"

namespace Platform::Crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;
using Md5Digest = std::array<std::uint8_t, 16>;

/// The SHA-256 of bytes that arrive in pieces.
class Sha256 {
public:
    Sha256();
    ~Sha256();

    void Update(Base::ByteSpan bytes);
    /// The digest of everything so far. The object then starts afresh.
    Sha256Digest Finish();
    void Reset();

private:
    struct Context;
    std::unique_ptr<Context> mContext;
};

Sha256Digest Sha256Of(Base::ByteSpan bytes);
/// For formats that ask for it. It is no protection against a forger.
Md5Digest Md5Of(Base::ByteSpan bytes);

}  // namespace Platform::Crypto
