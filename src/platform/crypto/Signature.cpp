#include "platform/crypto/Signature.h"

#include <algorithm>
#include <utility>

#include <openssl/pem.h>

#include "base/Errors.h"
#include "platform/crypto/OpenSsl.h"
#include "platform/crypto/Random.h"

namespace Platform::Crypto {
namespace {

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Stream = Owned<BIO, BIO_free>;
using Signer = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;
using RawKey = std::array<std::uint8_t, 32>;

Key FromRaw(const RawKey& bytes, decltype(EVP_PKEY_new_raw_public_key) make) {
    Key key(make(EVP_PKEY_ED25519, nullptr, bytes.data(), bytes.size()));
    Require(key != nullptr, "make a key");
    return key;
}

RawKey ToRaw(const Key& key, decltype(EVP_PKEY_get_raw_public_key) get) {
    RawKey bytes{};
    auto size = bytes.size();
    Require(get(key.get(), bytes.data(), &size) == 1, "read a key");
    return bytes;
}

Key ReadPem(std::string_view pem, decltype(PEM_read_bio_PUBKEY) read, const char* refusal) {
    if (pem.empty() || !std::in_range<int>(pem.size())) throw Base::FormatError(refusal);
    const Stream stream(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    Require(stream != nullptr, "read a key");
    // Without a callback, an encrypted key would make the library ask at the terminal.
    Key key(read(stream.get(), nullptr, [](char*, int, int, void*) { return -1; }, nullptr));
    ERR_clear_error();
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) throw Base::FormatError(refusal);
    return key;
}

std::string WritePem(const auto& write) {
    const Stream stream(BIO_new(BIO_s_mem()));
    Require(stream && write(stream.get()) == 1, "write a key");
    char* text = nullptr;
    const auto size = BIO_get_mem_data(stream.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

}  // namespace

PublicKey PublicKey::FromPem(std::string_view pem) {
    PublicKey key;
    key.mBytes = ToRaw(ReadPem(pem, PEM_read_bio_PUBKEY, "The text is not an Ed25519 public key in PEM form."),
                       EVP_PKEY_get_raw_public_key);
    return key;
}

std::string PublicKey::ToPem() const {
    const auto key = FromRaw(mBytes, EVP_PKEY_new_raw_public_key);
    return WritePem([&](BIO* stream) { return PEM_write_bio_PUBKEY(stream, key.get()); });
}

bool PublicKey::Verify(Base::ByteSpan message, Base::ByteSpan signature) const {
    const auto key = FromRaw(mBytes, EVP_PKEY_new_raw_public_key);
    const Signer verifier(EVP_MD_CTX_new());
    Require(verifier && EVP_DigestVerifyInit(verifier.get(), nullptr, nullptr, nullptr, key.get()) == 1, "verify");
    const int verdict =
        EVP_DigestVerify(verifier.get(), signature.data(), signature.size(), message.data(), message.size());
    ERR_clear_error();
    return verdict == 1;
}

PrivateKey PrivateKey::Generate() {
    PrivateKey key;
    std::ranges::copy(RandomBytes(key.mBytes.size()), key.mBytes.begin());
    return key;
}

PrivateKey PrivateKey::FromPem(std::string_view pem) {
    PrivateKey key;
    key.mBytes = ToRaw(ReadPem(pem, PEM_read_bio_PrivateKey, "The text is not an Ed25519 private key in PEM form."),
                       EVP_PKEY_get_raw_private_key);
    return key;
}

std::string PrivateKey::ToPem() const {
    const auto key = FromRaw(mBytes, EVP_PKEY_new_raw_private_key);
    return WritePem([&](BIO* stream) {
        return PEM_write_bio_PrivateKey(stream, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

PublicKey PrivateKey::Public() const {
    PublicKey key;
    key.mBytes = ToRaw(FromRaw(mBytes, EVP_PKEY_new_raw_private_key), EVP_PKEY_get_raw_public_key);
    return key;
}

Base::Bytes PrivateKey::Sign(Base::ByteSpan message) const {
    const auto key = FromRaw(mBytes, EVP_PKEY_new_raw_private_key);
    const Signer signer(EVP_MD_CTX_new());
    Base::Bytes signature(SignatureSize);
    auto size = signature.size();
    Require(signer && EVP_DigestSignInit(signer.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                EVP_DigestSign(signer.get(), signature.data(), &size, message.data(), message.size()) == 1,
            "sign");
    return signature;
}

}  // namespace Platform::Crypto
