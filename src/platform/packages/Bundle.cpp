/*
 * Writes and reads a container that holds files by path. Loading checks the CRC-32 of the raw data
 * first; the constructor then takes its SHA-256 and indexes the files as views into that one
 * block, without copying them.
 */
#include "platform/packages/Bundle.h"

#include <zlib.h>

#include "platform/packages/Records.h"

namespace Platform::Packages {
namespace {

constexpr std::string_view Magic = "RVBUNDL1";

std::shared_ptr<const Bundle> LoadRest(FileStream& stream, std::uint64_t length, std::uint32_t crc) {
    if (!std::in_range<std::ptrdiff_t>(length)) throw Base::FormatError("The bundle is too large to be loaded.");
    Base::Bytes data(static_cast<std::size_t>(length));
    // A short read shrinks the data, so the checksum covers only bytes that were really read.
    data.resize(stream.Read(data, 0, data.size()));
    if (Crc32Of(data) != crc) throw Base::FormatError("The bundle's data does not match its checksum.");
    return std::make_shared<Bundle>(std::move(data));
}

}  // namespace

std::uint32_t Crc32Of(Base::ByteSpan bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

// The magic and a count come first, then for each file the length of its path, the path, a 64-bit
// size and the bytes. One file "a" of 3 bytes takes 8 + 4 + 4 + 1 + 8 + 3 = 28 bytes. The map is
// sorted, so equal files give equal data.
Base::Bytes Bundle::Write(const std::map<std::string, Base::Bytes>& files) {
    Base::ByteWriter writer;
    writer.WriteText(Magic);
    WriteCount(writer, files.size());
    for (const auto& [path, bytes] : files) {
        WriteText(writer, path);
        writer.Write<std::uint64_t>(bytes.size());
        writer.WriteBytes(bytes);
    }
    return writer.Take();
}

std::shared_ptr<const Bundle> Bundle::LoadFromFile(const std::filesystem::path& path, std::uint32_t crc,
                                                   std::uint64_t offset) {
    FileStream stream(path);
    const auto length = stream.Length();
    // Must precede the subtraction below, which is unsigned and would wrap to a huge length.
    if (length < offset) throw Base::FormatError("The bundle is cut short.");
    stream.Seek(offset);
    return LoadRest(stream, length - offset, crc);
}

std::shared_ptr<const Bundle> Bundle::LoadFromStream(FileStream& stream, std::uint32_t crc) {
    return LoadRest(stream, stream.Length(), crc);
}

// The digest is taken from `mData`, which therefore has to stay declared before `mDigest`.
Bundle::Bundle(Base::Bytes data) : mData(std::move(data)), mDigest(Crypto::Sha256Of(mData)) {
    ReadWhole(mData, Magic, "bundle", [&](Base::ByteReader& reader) {
        for (auto count = reader.Read<std::uint32_t>(); count > 0; --count) {
            const auto path = Base::AsText(reader.ReadBytes(reader.Read<std::uint32_t>()));
            const auto bytes = reader.ReadBytes(reader.Read<std::uint64_t>());
            if (!mFiles.emplace(path, bytes).second) throw Base::FormatError("The bundle holds a path twice.");
        }
    });
}

Base::ByteSpan Bundle::Read(std::string_view path) const {
    const auto found = mFiles.find(path);
    if (found == mFiles.end()) throw Base::FormatError(Base::Format("The bundle does not hold '{0}'.", path));
    return found->second;
}

}  // namespace Platform::Packages
