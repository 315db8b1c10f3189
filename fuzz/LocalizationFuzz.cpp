// Any bytes are either refused as a localization file, or give valid UTF-8 of a size that the input accounts for.

#include <cstdlib>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine_framework/localization/LocalizationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        std::size_t characters = 0;
        for (const auto& [key, text] : EngineFramework::ReadLocalizationFile({data, size}, "Texts")) {
            if (Base::RepairUtf8(key) != key || Base::RepairUtf8(text) != text) std::abort();
            characters += Base::CountCharacters(key) + Base::CountCharacters(text);
        }
        if (characters > size) std::abort();
    } catch (const Base::FormatError&) {
    }
    return 0;
}
