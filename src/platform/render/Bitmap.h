#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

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

    /// Reads a PNG or JPEG file. Throws `Base::FormatError` when it is corrupt or has a side above `MaxSide`. Takes the
    /// work that a `BitmapAhead` did on the same bytes, when there is some.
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
    friend class BitmapAhead;

    static Bitmap DecodeNow(Base::ByteSpan file);
    std::size_t Offset(int x, int y) const;
    std::size_t RowBytes(int x) const { return static_cast<std::size_t>(mWidth - x) * Channels(); }

    int mWidth = 0;
    int mHeight = 0;
    Format mFormat = Format::Rgba;
    Base::Bytes mBytes;
};

/// Decodes a file on one of a few threads of its own, ahead of the `Bitmap::Decode` call that will ask for it. That
/// call then waits for the work and gives its pixels, or throws its error, rather than doing it again. What no call
/// took is dropped with this object. While as many are waiting as the process may use CPUs, a further one begins
/// nothing. Any thread.
class BitmapAhead {
public:
    explicit BitmapAhead(Base::Bytes file);
    ~BitmapAhead();
    BitmapAhead(const BitmapAhead&) = delete;
    BitmapAhead& operator=(const BitmapAhead&) = delete;

private:
    friend class Bitmap;
    struct Job;
    struct Pending;

    static Pending& ThePending();

    /// The outcome of the work on these very bytes, which no later call gets; nothing when no work was begun on them.
    static std::optional<Bitmap> Take(Base::ByteSpan file);

    std::shared_ptr<Job> mJob;
};

}  // namespace Engine
