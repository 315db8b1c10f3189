/*
 * Reads a file piece by piece into a part of the caller's buffer.
 */
#include "platform/packages/FileStream.h"

#include <stdexcept>

#include <fcntl.h>

namespace Platform::Packages {

FileStream::FileStream(const std::filesystem::path& path) : mFile(path, O_RDONLY) {}

std::size_t FileStream::Read(std::span<std::uint8_t> array, std::size_t offset, std::size_t count) {
    // Subtracts instead of adding, because `offset + count` could wrap around and pass.
    if (offset > array.size() || count > array.size() - offset) throw std::out_of_range("The buffer is too small.");
    return mFile.Read(array.subspan(offset, count));
}

}  // namespace Platform::Packages
