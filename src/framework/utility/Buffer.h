#pragma once

#include <cstdint>

#include "base/Bytes.h"
#include "base/Enum.h"

namespace Framework {

/// How the play logic's message layer packed a body.
enum class MessageCompressType : std::int32_t { None = 0, Deflate = 1, Zlib = 2 };
BOOST_DESCRIBE_ENUM(MessageCompressType, None, Deflate, Zlib)

/// The byte orders and the compression of the play logic's messages. Too few bytes throw std::out_of_range.
namespace Utility::Buffer {

// Most significant byte first.
std::uint32_t ReadByte(Base::ByteReader& reader);
std::uint32_t ReadUInt16(Base::ByteReader& reader);
std::uint32_t ReadUInt32(Base::ByteReader& reader);
void WriteUInt16(Base::ByteWriter& writer, std::uint32_t data);
void WriteUInt32(Base::ByteWriter& writer, std::uint32_t data);

// Least significant byte first.
Base::Bytes CovertU64ToLEBytesArray(std::uint64_t value);
std::uint64_t CovertBytesArrayToU64(Base::ByteSpan bytes);

/// Inflates a raw Deflate stream. Throws `Base::FormatError` when it is corrupt or cut short.
Base::Bytes DecompressData(Base::ByteSpan compressedData);

}  // namespace Utility::Buffer
}  // namespace Framework
