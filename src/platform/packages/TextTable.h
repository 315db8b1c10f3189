#pragma once

#include "base/Bytes.h"

namespace Platform::Packages {

/// Turns a JSON object of texts by key into a localization file. Throws Base::FormatError for anything else, and for a
/// key that is given twice.
Base::Bytes ConvertTextTable(Base::ByteSpan json);

}  // namespace Platform::Packages
