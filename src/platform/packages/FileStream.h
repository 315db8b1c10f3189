#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "base/Files.h"

namespace Platform::Packages {

/// A file that is read from its start. A decryptor derives from it to change the bytes on their way. Failures throw
/// std::system_error. One thread at a time.
class FileStream {
public:
    explicit FileStream(const std::filesystem::path& path);
    virtual ~FileStream() = default;

    std::uint64_t Length() const { return mFile.Size(); }

    /// Reads up to `count` bytes into `array` from `offset` on, and returns how many; fewer only at the end of the
    /// file. Throws std::out_of_range when `array` has no room for them.
    virtual std::size_t Read(std::span<std::uint8_t> array, std::size_t offset, std::size_t count);
    void Seek(std::uint64_t position) { mFile.Seek(position); }

private:
    Base::File mFile;
};

}  // namespace Platform::Packages
