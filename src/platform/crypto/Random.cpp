#include "platform/crypto/Random.h"

#include <openssl/rand.h>

#include "platform/crypto/OpenSsl.h"

namespace Platform::Crypto {

Base::Bytes RandomBytes(std::size_t count) {
    Base::Bytes bytes(count);
    Require(count == 0 || RAND_bytes_ex(nullptr, bytes.data(), count, 0) == 1, "make random bytes");
    return bytes;
}

}  // namespace Platform::Crypto
