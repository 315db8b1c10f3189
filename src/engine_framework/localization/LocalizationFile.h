#pragma once

#include <string_view>

#include "base/Bytes.h"
#include "framework/localization/ILocalizationHelper.h"

namespace EngineFramework {

/// Reads a key and a text, again and again to the end of the bytes; each is UTF-8 after its length in bytes, a signed
/// 32-bit little-endian number. A text that the end cuts short is kept, invalid UTF-8 is replaced, and a repeated key
/// is logged and dropped. Throws `Base::FormatError` for a length that is negative or cut.
Framework::Localization::TextTable ReadLocalizationFile(Base::ByteSpan bytes, std::string_view assetName);

}  // namespace EngineFramework
