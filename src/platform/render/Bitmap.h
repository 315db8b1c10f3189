#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Bytes.h"

namespace Engine {

/// Pixels in memory, the top row first: red, green, blue and alpha bytes, or one byte of coverage. Any thread.
class Bitmap {
public:
    enum class Format { Rgba, Coverage };

    static constexpr int MaxSide = 8192;

    Bitmap() = default;
    /// All zero. Throws std::invalid_argument unless both sides are from 1 to `MaxSide`.
    Bitmap(int width, int height, Format format = Format::Rgba);

    /// Reads a PNG or JPEG file. Throws `Base::FormatError` when it is corrupt or has a side above `MaxSide`.
    static Bitmap Decode(Base::ByteSpan file);
    Base::Bytes EncodePng() const;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    int Channels() const { return mFormat == Format::Rgba ? 4 : 1; }
    bool IsEmpty() const { return mBytes.empty(); }

    /// The bytes from that pixel to the end of its row. Throws std::out_of_range.
    std::span<std::uint8_t> At(int x, int y) { return {&mBytes[Offset(x, y)], RowBytes(x)}; }
    Base::ByteSpan At(int x, int y) const { return {&mBytes[Offset(x, y)], RowBytes(x)}; }

    void FlipRows();

private:
    std::size_t Offset(int x, int y) const;
    std::size_t RowBytes(int x) const { return static_cast<std::size_t>(mWidth - x) * Channels(); }

    int mWidth = 0;
    int mHeight = 0;
    Format mFormat = Format::Rgba;
    Base::Bytes mBytes;
};

}  // namespace Engine
