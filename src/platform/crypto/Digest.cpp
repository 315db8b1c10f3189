#include "platform/crypto/Digest.h"

#include "platform/crypto/OpenSsl.h"

namespace Platform::Crypto {
namespace {

template <class Digest>
Digest DigestOf(Base::ByteSpan bytes, const EVP_MD* algorithm) {
    Digest digest{};
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr) == 1, "hash");
    return digest;
}

}  // namespace

struct Sha256::Context {
    Owned<EVP_MD_CTX, EVP_MD_CTX_free> state{EVP_MD_CTX_new()};
};

Sha256::Sha256() : mContext(std::make_unique<Context>()) {
    Reset();
}

Sha256::~Sha256() = default;

void Sha256::Update(Base::ByteSpan bytes) {
    Require(EVP_DigestUpdate(mContext->state.get(), bytes.data(), bytes.size()) == 1, "hash");
}

Sha256Digest Sha256::Finish() {
    Sha256Digest digest{};
    Require(EVP_DigestFinal_ex(mContext->state.get(), digest.data(), nullptr) == 1, "hash");
    Reset();
    return digest;
}

void Sha256::Reset() {
    Require(mContext->state && EVP_DigestInit_ex(mContext->state.get(), EVP_sha256(), nullptr) == 1, "hash");
}

Sha256Digest Sha256Of(Base::ByteSpan bytes) {
    return DigestOf<Sha256Digest>(bytes, EVP_sha256());
}

Md5Digest Md5Of(Base::ByteSpan bytes) {
    return DigestOf<Md5Digest>(bytes, EVP_md5());
}

}  // namespace Platform::Crypto
