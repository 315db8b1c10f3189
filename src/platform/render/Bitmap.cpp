/*
 * Decodes, encodes and flips pixels, and lets other threads decode images before they are asked
 * for. A BitmapAhead puts its bytes as a job into a shared pending list, and a thread of Decoders
 * fulfils the promise of that job. Bitmap::Decode first looks there for a job on equal bytes and
 * waits for it; if there is none, it runs DecodeNow itself. The mutex guards the list, while
 * pixels and errors travel through the future.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <exception>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>

#include <stb_image.h>
#include <stb_image_write.h>

#include "base/Cpus.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Immortal.h"
#include "base/Worker.h"

namespace Engine {
namespace {

// The decoder knows further formats, which nothing ships in and which need not be open to downloaded bytes.
bool IsPngOrJpeg(Base::ByteSpan file) {
    const auto text = Base::AsText(file);
    return text.starts_with("\x89PNG") || text.starts_with("\xFF\xD8");
}

Base::Worker& Decoders() {
    static Base::Immortal<Base::Worker> worker(Base::UsableCpuCount());
    return *worker;
}

}  // namespace

struct BitmapAhead::Job {
    Base::Bytes file;
    std::promise<Bitmap> promise;
    // Must stay below the promise, as members are initialized in the order of declaration.
    std::future<Bitmap> pixels = promise.get_future();
};

struct BitmapAhead::Pending {
    std::mutex mutex;
    std::vector<std::shared_ptr<Job>> jobs;
};

Bitmap::Bitmap(int width, int height, Format format) : mWidth(width), mHeight(height), mFormat(format) {
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSide) {
        throw std::invalid_argument(Base::Format("A bitmap can not be {0} x {1} pixels.", width, height));
    }
    mBytes.resize(RowBytes(0) * height);
}

Bitmap Bitmap::Decode(Base::ByteSpan file) {
    if (auto pixels = BitmapAhead::Take(file)) return std::move(*pixels);
    return DecodeNow(file);
}

Bitmap Bitmap::DecodeNow(Base::ByteSpan file) {
    // stb_image takes an int: a longer file is cut off here rather than given a wrapped size.
    const auto size = static_cast<int>(std::min<std::size_t>(file.size(), std::numeric_limits<int>::max()));
    int width = 0;
    int height = 0;
    if (!IsPngOrJpeg(file) || !stbi_info_from_memory(file.data(), size, &width, &height, nullptr)) {
        throw Base::FormatError("The image is not a readable PNG or JPEG file.");
    }
    // Known from the header, before any pixels are decoded. The result thus takes at most 8192 x
    // 8192 x 4 bytes, or 256 MiB.
    if (std::max(width, height) > MaxSide) {
        throw Base::FormatError(
            Base::Format("The image is {0} x {1} pixels; a side may have at most {2}.", width, height, MaxSide));
    }
    // Asking for 4 channels gives RGBA whatever the file holds, which matches the default format
    // of the bitmap below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, nullptr, 4), stbi_image_free);
    if (!pixels) throw Base::FormatError(Base::Format("The image is corrupt: {0}.", stbi_failure_reason()));

    // Copied into place, not cleared first and then copied: a large picture pays for each pass.
    Bitmap bitmap;
    bitmap.mWidth = width;
    bitmap.mHeight = height;
    bitmap.mBytes.assign(pixels.get(), pixels.get() + bitmap.RowBytes(0) * height);
    return bitmap;
}

Base::Bytes Bitmap::EncodePng() const {
    Base::ByteWriter file;
    const auto append = [](void* writer, void* data, int size) {
        static_cast<Base::ByteWriter*>(writer)->WriteText({static_cast<char*>(data), static_cast<std::size_t>(size)});
    };
    // The stride of 0 tells the writer that the rows lie close together.
    if (IsEmpty() || !stbi_write_png_to_func(append, &file, mWidth, mHeight, Channels(), mBytes.data(), 0)) {
        throw std::runtime_error("The image could not be encoded.");
    }
    return file.Take();
}

void Bitmap::FlipRows() {
    // Of 5 rows, 0 and 1 change places with 4 and 3, and row 2 stays.
    for (int y = 0; y < mHeight / 2; ++y) std::ranges::swap_ranges(At(0, y), At(0, mHeight - 1 - y));
}

std::size_t Bitmap::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) throw std::out_of_range("The pixel is outside the bitmap.");
    return (static_cast<std::size_t>(y) * mWidth + x) * Channels();
}

// Past as many as the process may use CPUs, or without a thread, `Decode` does the work itself.
BitmapAhead::BitmapAhead(Base::Bytes file) : mJob(std::make_shared<Job>(std::move(file))) {
    static const auto most = static_cast<std::size_t>(Base::UsableCpuCount());
    auto& pending = ThePending();
    const std::scoped_lock lock(pending.mutex);
    if (pending.jobs.size() >= most) return;
    try {
        Decoders().Post([job = mJob] {
            if (job.use_count() == 1) return;  // Dropped before its turn: nobody can take it any more.
            try {
                job->promise.set_value(Bitmap::DecodeNow(job->file));
            } catch (...) {
                job->promise.set_exception(std::current_exception());
            }
        });
    } catch (const std::system_error&) {
        return;
    }
    // Listed only once the work is queued, or Take could wait for a promise that nobody fulfils.
    // The lock is held since the count above, so the limit is kept.
    pending.jobs.push_back(mJob);
}

BitmapAhead::~BitmapAhead() {
    auto& pending = ThePending();
    const std::scoped_lock lock(pending.mutex);
    // Finds nothing if the job was taken or never listed. Work in progress goes on, and the
    // thread's own pointer keeps the job alive.
    std::erase(pending.jobs, mJob);
}

BitmapAhead::Pending& BitmapAhead::ThePending() {
    static Base::Immortal<Pending> pending;
    return *pending;
}

std::optional<Bitmap> BitmapAhead::Take(Base::ByteSpan file) {
    std::shared_ptr<Job> job;
    {
        auto& pending = ThePending();
        const std::scoped_lock lock(pending.mutex);
        const auto found =
            std::ranges::find_if(pending.jobs, [&](const auto& each) { return std::ranges::equal(each->file, file); });
        if (found == pending.jobs.end()) return std::nullopt;
        // Taken off the list under the lock, as a future gives its value only once. The wait for
        // the pixels comes after the lock is released, so that it holds up nobody else.
        job = std::move(*found);
        pending.jobs.erase(found);
    }
    return job->pixels.get();
}

}  // namespace Engine
