#pragma once

#include "platform/packages/FileStream.h"

namespace EngineFramework {

/// Reads a bundle file in the scrambled layout. Make it on the main thread; then any one thread may read it.
class BundleStream final : public Platform::Packages::FileStream {
public:
    /// What every byte was XORed with: the package settings' `scrambleKey`.
    static std::uint8_t KEY();

    using FileStream::FileStream;

    std::size_t Read(std::span<std::uint8_t> array, std::size_t offset, std::size_t count) override;

private:
    std::uint8_t mKey = KEY();
};

}  // namespace EngineFramework
