#pragma once

#include <cstdint>
#include <string>

#include "base/Bytes.h"

namespace Framework::Config {

/// Reads the values of a binary config table, in the encoding of docs/formats.md, from bytes that it does not own.
/// Whatever is cut short or does not fit its type throws `Base::FormatError`.
class TableBuffer {
public:
    explicit TableBuffer(Base::ByteSpan bytes) : mReader(bytes) {}
    explicit TableBuffer(Base::Bytes&&) = delete;

    bool AtEnd() const { return mReader.AtEnd(); }

    bool ReadBool();
    std::uint8_t ReadByte() { return Take(1).front(); }
    std::int16_t ReadShort() { return static_cast<std::int16_t>(ReadSigned(16)); }
    std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadSigned(32)); }
    std::int64_t ReadLong() { return ReadSigned(64); }
    float ReadFloat() { return Base::ByteReader(Take(4)).Read<float>(); }
    double ReadDouble() { return Base::ByteReader(Take(8)).Read<double>(); }

    /// The length of a list. It is never more than the bytes that are left, so it is safe to reserve.
    int ReadSize();
    std::string ReadString() { return std::string(Base::AsText(Take(ReadSize()))); }
    Base::Bytes ReadBytes();

private:
    Base::ByteSpan Take(int count);
    std::uint64_t ReadUnsigned(int bits);
    std::int64_t ReadSigned(int bits);

    Base::ByteReader mReader;
};

}  // namespace Framework::Config
