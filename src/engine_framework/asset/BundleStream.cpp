/*
 * Reads file content and unscrambles it in the caller's buffer.
 */
#include "engine_framework/asset/BundleStream.h"

#include "platform/packages/Layout.h"
#include "platform/packages/Settings.h"

namespace EngineFramework {

std::uint8_t BundleStream::KEY() {
    return Platform::Packages::CurrentSettings().scrambleKey;
}

std::size_t BundleStream::Read(std::span<std::uint8_t> array, std::size_t offset, std::size_t count) {
    const auto delivered = FileStream::Read(array, offset, count);
    // Covers just the bytes that arrived: if 3 of 8 were delivered, the other 5 stay as they were.
    Platform::Packages::Scramble(array.subspan(offset, delivered), mKey);
    return delivered;
}

}  // namespace EngineFramework
