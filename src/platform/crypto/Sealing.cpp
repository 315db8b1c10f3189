#include "platform/crypto/Sealing.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/crypto/OpenSsl.h"
#include "platform/crypto/Random.h"

namespace Platform::Crypto {
namespace {

constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

enum class Direction { Decrypt, Encrypt };
using Cipher = Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;

/// Without an `output`, the input is only authenticated.
void Feed(const Cipher& cipher, Base::ByteSpan input, std::uint8_t* output) {
    if (input.empty()) return;
    int written = 0;
    Require(std::in_range<int>(input.size()) &&
                EVP_CipherUpdate(cipher.get(), output, &written, input.data(), static_cast<int>(input.size())) == 1,
            "run a cipher");
}

Cipher Begin(Direction direction, Base::ByteSpan key, const std::uint8_t* nonce, Base::ByteSpan associated) {
    if (key.size() != SealingKeySize) throw std::invalid_argument("A sealing key has 32 bytes.");
    Cipher cipher(EVP_CIPHER_CTX_new());
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce,
                                        direction == Direction::Encrypt) == 1,
            "start a cipher");
    Feed(cipher, associated, nullptr);
    return cipher;
}

bool End(const Cipher& cipher) {
    std::array<std::uint8_t, EVP_MAX_BLOCK_LENGTH> unused{};
    int written = 0;
    return EVP_CipherFinal_ex(cipher.get(), unused.data(), &written) == 1;
}

}  // namespace

Base::Bytes Seal(Base::ByteSpan key, Base::ByteSpan plain, Base::ByteSpan associated) {
    auto sealed = RandomBytes(NonceSize);
    sealed.resize(NonceSize + plain.size() + TagSize);
    const auto cipher = Begin(Direction::Encrypt, key, sealed.data(), associated);
    Feed(cipher, plain, &sealed[NonceSize]);
    Require(End(cipher) && EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_GET_TAG, TagSize,
                                               &sealed[sealed.size() - TagSize]) == 1,
            "seal");
    return sealed;
}

std::optional<Base::Bytes> Unseal(Base::ByteSpan key, Base::ByteSpan sealed, Base::ByteSpan associated) {
    if (sealed.size() < NonceSize + TagSize) return std::nullopt;
    const auto cipher = Begin(Direction::Decrypt, key, sealed.data(), associated);
    Base::Bytes plain(sealed.size() - NonceSize - TagSize);
    Feed(cipher, sealed.subspan(NonceSize, plain.size()), plain.data());
    std::array<std::uint8_t, TagSize> tag{};
    std::ranges::copy(sealed.last(TagSize), tag.begin());
    Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_SET_TAG, TagSize, tag.data()) == 1, "unseal");
    if (!End(cipher)) return std::nullopt;
    return plain;
}

}  // namespace Platform::Crypto
