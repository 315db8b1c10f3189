/*
 * Wraps POSIX descriptors and builds whole-file reading and atomic replacement on them. Failed
 * system calls end in Fail, which turns errno into an exception, and both kinds of read share the
 * loop in Fill. WriteFileAtomically writes a draft beside the target and renames it over the
 * target as its last step.
 */
#include "base/Files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ScopeExit.h"

namespace Base {

File::File(const std::filesystem::path& path, int flags, int mode)
    : mPath(path), mDescriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
    if (mDescriptor < 0) Fail("open");
}

// The source is left with -1, which its destructor skips, so the descriptor is closed only once.
File::File(File&& other) noexcept : mPath(std::move(other.mPath)), mDescriptor(std::exchange(other.mDescriptor, -1)) {}

// The descriptor held until now moves into `other` and is closed when that is destroyed.
File& File::operator=(File&& other) noexcept {
    std::swap(mPath, other.mPath);
    std::swap(mDescriptor, other.mDescriptor);
    return *this;
}

File::~File() {
    if (mDescriptor >= 0) close(mDescriptor);
}

std::uint64_t File::Size() const {
    struct stat status{};
    if (fstat(mDescriptor, &status) != 0) Fail("examine");
    return static_cast<std::uint64_t>(status.st_size);
}

// One call may deliver less than was asked, so this repeats until the buffer is full or a call
// returns 0 at the end of the file. `readSome` gets the unfilled rest and the count so far, which
// ReadAt adds to its offset: after 100 bytes from offset 500 it goes on at 600.
template <class ReadSome>
std::size_t File::Fill(std::span<std::uint8_t> buffer, ReadSome readSome) const {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const auto count = readSome(buffer.subspan(filled), filled);
        if (count == 0) break;
        // A call interrupted by a signal has read nothing and is simply tried again.
        if (count < 0 && errno != EINTR) Fail("read");
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    return filled;
}

std::size_t File::Read(std::span<std::uint8_t> buffer) {
    return Fill(buffer, [&](auto rest, std::size_t) { return read(mDescriptor, rest.data(), rest.size()); });
}

std::size_t File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
    return Fill(buffer, [&](auto rest, std::size_t filled) {
        return pread(mDescriptor, rest.data(), rest.size(), static_cast<off_t>(offset + filled));
    });
}

void File::Write(ByteSpan bytes) {
    while (!bytes.empty()) {
        const auto count = write(mDescriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write");
        // The kernel may take only part of the bytes, so the loop goes on with the rest.
        if (count > 0) bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
}

void File::Truncate(std::uint64_t size) {
    if (ftruncate(mDescriptor, static_cast<off_t>(size)) != 0) Fail("shorten");
}

void File::Seek(std::uint64_t offset) {
    if (lseek(mDescriptor, static_cast<off_t>(offset), SEEK_SET) < 0) Fail("seek in");
}

void File::Sync() {
    if (fdatasync(mDescriptor) != 0) Fail("write");
}

void File::Fail(std::string_view verb) const {
    // Saved first, since formatting the message may change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), fmt::format("Can not {} '{}'", verb, mPath.string()));
}

Bytes ReadFile(const std::filesystem::path& path) {
    File file(path, O_RDONLY | O_NONBLOCK);  // Opening a pipe would otherwise wait for its writer.
    if (!std::filesystem::is_regular_file(path)) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                fmt::format("'{}' is not a regular file", path.string()));
    }
    const auto size = file.Size();
    if (size > Bytes().max_size()) {
        throw std::system_error(std::make_error_code(std::errc::file_too_large), path.string());
    }
    Bytes bytes(static_cast<std::size_t>(size));
    // Cuts off the unused tail if the file became shorter after its size was taken.
    bytes.resize(file.Read(bytes));
    // The kernel's own files report no size: they are read to their end.
    if (size == 0) {
        std::array<std::uint8_t, 4096> more{};
        for (std::size_t count = 0; (count = file.Read(more)) > 0;) {
            bytes.insert(bytes.end(), more.begin(), more.begin() + static_cast<std::ptrdiff_t>(count));
        }
    }
    return bytes;
}

std::string ReadTextFile(const std::filesystem::path& path) {
    return std::string(AsText(ReadFile(path)));
}

void WriteFileAtomically(const std::filesystem::path& path, ByteSpan bytes, FileAccess access) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // One fixed name, so that kills in mid-write leave no growing litter.
    const auto draft = std::filesystem::path(path) += ".new";
    // A draft left by a killed run would make O_EXCL fail below.
    unlink(draft.c_str());
    // Removes the draft when a later step throws. After a successful rename the draft's name is
    // gone, and the call does nothing.
    const ScopeExit removeDraft([&] { unlink(draft.c_str()); });

    File file(draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
    file.Write(bytes);
    // The content must reach the disk before the rename, or a crash could leave the new name on
    // incomplete data.
    file.Sync();
    std::filesystem::rename(draft, path);
}

}  // namespace Base
