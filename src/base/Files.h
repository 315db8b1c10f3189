#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace Base {

/// An open file descriptor, closed with its owner. Failures throw std::system_error that names the file.
class File {
public:
    /// `flags` and `mode` are those of open(2).
    File(const std::filesystem::path& path, int flags, int mode = 0666);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    int Descriptor() const { return mDescriptor; }
    std::uint64_t Size() const;

    /// Fills `buffer`, or as much of it as the file still has, and returns how much that was.
    std::size_t Read(std::span<std::uint8_t> buffer);
    /// Like `Read`, from `offset` on. It leaves the position alone, so another thread may be writing.
    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;
    void Write(ByteSpan bytes);
    void Truncate(std::uint64_t size);
    void Seek(std::uint64_t offset);
    /// Returns once what was written is on the disk.
    void Sync();

private:
    template <class ReadSome>
    std::size_t Fill(std::span<std::uint8_t> buffer, ReadSome readSome) const;
    [[noreturn]] void Fail(std::string_view verb) const;

    std::filesystem::path mPath;
    int mDescriptor = -1;
};

Bytes ReadFile(const std::filesystem::path& path);
std::string ReadTextFile(const std::filesystem::path& path);

enum class FileAccess { Shared, OwnerOnly };

/// Replaces the file, making its folder when needed. A kill or a full disk leaves the old content whole.
/// Throws std::system_error. One writer to a path at a time.
void WriteFileAtomically(const std::filesystem::path& path, ByteSpan bytes, FileAccess access = FileAccess::Shared);

}  // namespace Base
