#pragma once

#include <cstddef>

#include "base/Bytes.h"

namespace Platform::Crypto {

/// Bytes that nobody can predict, fit for keys.
Base::Bytes RandomBytes(std::size_t count);

}  // namespace Platform::Crypto
