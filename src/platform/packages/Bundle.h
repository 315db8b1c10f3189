#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "platform/crypto/Digest.h"
#include "platform/packages/FileStream.h"

namespace Platform::Packages {

std::uint32_t Crc32Of(Base::ByteSpan bytes);

/// The files of one source folder, in memory. It never changes, so any thread may read it.
class Bundle {
public:
    /// The data of a bundle with these files, by path.
    static Base::Bytes Write(const std::map<std::string, Base::Bytes>& files);

    /// These throw Base::FormatError for data that is no bundle or has another CRC-32, and std::system_error for a file
    /// that can not be read.
    static std::shared_ptr<const Bundle> LoadFromFile(const std::filesystem::path& path, std::uint32_t crc,
                                                      std::uint64_t offset = 0);
    static std::shared_ptr<const Bundle> LoadFromStream(FileStream& stream, std::uint32_t crc);

    explicit Bundle(Base::Bytes data);
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    /// Of the very bytes that `Read` hands out.
    const Crypto::Sha256Digest& Digest() const { return mDigest; }
    const std::map<std::string_view, Base::ByteSpan>& Files() const { return mFiles; }
    /// Throws Base::FormatError when the bundle has no such file.
    Base::ByteSpan Read(std::string_view path) const;

private:
    Base::Bytes mData;
    Crypto::Sha256Digest mDigest;
    std::map<std::string_view, Base::ByteSpan> mFiles;  // Both point into mData.
};

}  // namespace Platform::Packages
