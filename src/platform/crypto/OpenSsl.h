#pragma once

// Private to this library: owners for OpenSSL's objects, and its failures as exceptions.

#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace Platform::Crypto {

template <auto Free>
struct Freer {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

/// For calls that fail only when memory or the library itself does.
inline void Require(bool succeeded, const char* what) {
    if (succeeded) return;
    ERR_clear_error();
    throw std::runtime_error(std::string("The cryptography library could not ") + what + ".");
}

}  // namespace Platform::Crypto
