/*
 * Reads and writes fixed-size integers through byte readers and writers, and inflates raw Deflate
 * data with zlib. The 16 and 32 bit forms name big-endian order explicitly, while the 64 bit pair
 * relies on the default order of the reader and writer.
 */
#include "framework/utility/Buffer.h"

#include <array>
#include <new>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/ScopeExit.h"

namespace Framework::Utility::Buffer {

std::uint32_t ReadByte(Base::ByteReader& reader) {
    return reader.Read<std::uint8_t>();
}

std::uint32_t ReadUInt16(Base::ByteReader& reader) {
    return reader.Read<std::uint16_t>(std::endian::big);
}

std::uint32_t ReadUInt32(Base::ByteReader& reader) {
    return reader.Read<std::uint32_t>(std::endian::big);
}

// Keeps the low 16 bits only: 0x12345 is written as 23 45.
void WriteUInt16(Base::ByteWriter& writer, std::uint32_t data) {
    writer.Write<std::uint16_t>(static_cast<std::uint16_t>(data), std::endian::big);
}

void WriteUInt32(Base::ByteWriter& writer, std::uint32_t data) {
    writer.Write<std::uint32_t>(data, std::endian::big);
}

Base::Bytes CovertU64ToLEBytesArray(std::uint64_t value) {
    Base::ByteWriter writer;
    writer.Write<std::uint64_t>(value);
    return writer.Take();
}

std::uint64_t CovertBytesArrayToU64(Base::ByteSpan bytes) {
    return Base::ByteReader(bytes).Read<std::uint64_t>();
}

Base::Bytes DecompressData(Base::ByteSpan compressedData) {
    if (compressedData.empty()) return {};
    if (!std::in_range<uInt>(compressedData.size())) throw std::length_error("The Deflate data is too long.");
    z_stream stream{};
    // Negative window bits tell zlib to expect raw Deflate, without a zlib header or checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
    const Base::ScopeExit end([&] { inflateEnd(&stream); });
    stream.next_in = compressedData.data();
    stream.avail_in = static_cast<uInt>(compressedData.size());

    Base::Bytes data;
    std::array<std::uint8_t, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that runs out early makes inflate report a buffer error without a message, so the
        // loop ends here instead of spinning.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw Base::FormatError(
                Base::Format("The Deflate data is corrupt: {0}.", stream.msg ? stream.msg : "it ends early"));
        }
        // Only the filled part is copied. For 40000 bytes of output, two full chunks are followed
        // by one of 7232.
        data.insert(data.end(), chunk.begin(), chunk.end() - stream.avail_out);
    }
    return data;
}

}  // namespace Framework::Utility::Buffer
