#include "platform/render/Bitmap.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "base/Errors.h"
#include "base/Format.h"

namespace Engine {
namespace {

// The decoder knows further formats, which nothing ships in and which need not be open to downloaded bytes.
bool IsPngOrJpeg(Base::ByteSpan file) {
    const auto text = Base::AsText(file);
    return text.starts_with("\x89PNG") || text.starts_with("\xFF\xD8");
}

}  // namespace

Bitmap::Bitmap(int width, int height, Format format) : mWidth(width), mHeight(height), mFormat(format) {
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSide) {
        throw std::invalid_argument(Base::Format("A bitmap can not be {0} x {1} pixels.", width, height));
    }
    mBytes.resize(RowBytes(0) * height);
}

Bitmap Bitmap::Decode(Base::ByteSpan file) {
    const auto size = static_cast<int>(std::min<std::size_t>(file.size(), std::numeric_limits<int>::max()));
    int width = 0;
    int height = 0;
    if (!IsPngOrJpeg(file) || !stbi_info_from_memory(file.data(), size, &width, &height, nullptr)) {
        throw Base::FormatError("The image is not a readable PNG or JPEG file.");
    }
    if (std::max(width, height) > MaxSide) {
        throw Base::FormatError(
            Base::Format("The image is {0} x {1} pixels; a side may have at most {2}.", width, height, MaxSide));
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, nullptr, 4), stbi_image_free);
    if (!pixels) throw Base::FormatError(Base::Format("The image is corrupt: {0}.", stbi_failure_reason()));

    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.mBytes.size(), bitmap.mBytes.begin());
    return bitmap;
}

Base::Bytes Bitmap::EncodePng() const {
    Base::ByteWriter file;
    const auto append = [](void* writer, void* data, int size) {
        static_cast<Base::ByteWriter*>(writer)->WriteText({static_cast<char*>(data), static_cast<std::size_t>(size)});
    };
    if (IsEmpty() || !stbi_write_png_to_func(append, &file, mWidth, mHeight, Channels(), mBytes.data(), 0)) {
        throw std::runtime_error("The image could not be encoded.");
    }
    return file.Take();
}

void Bitmap::FlipRows() {
    for (int y = 0; y < mHeight / 2; ++y) std::ranges::swap_ranges(At(0, y), At(0, mHeight - 1 - y));
}

std::size_t Bitmap::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) throw std::out_of_range("The pixel is outside the bitmap.");
    return (static_cast<std::size_t>(y) * mWidth + x) * Channels();
}

}  // namespace Engine
