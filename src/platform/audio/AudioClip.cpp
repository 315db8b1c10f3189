/*
 * Decodes a whole sound file from memory into 16-bit samples. The constructor first walks the
 * opening Ogg pages, then gives libsndfile a set of callbacks over the byte span, checks the
 * format that it reports and drains the decoder block by block. A failure on the way throws, so a
 * clip that exists has one or two channels, a positive sample rate and at least one sample.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>

#include <sndfile.h>

namespace Engine {
namespace {

// A quarter of an hour in stereo. A few kilobytes of Ogg can stand for far more than that.
constexpr std::size_t MostSamples = 15 * 60 * 48000 * 2;

struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t Length(void* self) { return static_cast<sf_count_t>(Of(self).bytes.size()); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // The clamp keeps the position within the file: with 100 bytes, an offset of -130 from the
        // end becomes -100 and lands on 0.
        return Of(self).position = origin + std::clamp(offset, -origin, Length(self) - origin);
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        count = std::clamp<sf_count_t>(count, 0, Length(self) - Tell(self));
        std::copy_n(Of(self).bytes.data() + Tell(self), count, static_cast<std::uint8_t*>(target));
        Of(self).position += count;
        return count;
    }

    Base::ByteSpan bytes;
    sf_count_t position = 0;
};

// The library leaks its decoder when an Ogg stream ends within its first three packets, which are the headers.
void CheckOggHeaders(Base::ByteSpan file) {
    constexpr std::size_t SegmentCountAt = 26;
    if (!Base::AsText(file).starts_with("OggS")) return;
    Base::ByteReader reader(file);
    try {
        for (std::ptrdiff_t packets = 0; packets < 3;) {
            reader.ReadBytes(SegmentCountAt);
            const auto segmentSizes = reader.ReadBytes(reader.Read<std::uint8_t>());
            reader.ReadBytes(std::accumulate(segmentSizes.begin(), segmentSizes.end(), std::size_t{0}));
            // A size below 255 ends a packet, and 255 means that it goes on. Sizes of 255, 255 and
            // 40 stand for a body of 550 bytes with one packet.
            packets += std::ranges::count_if(segmentSizes, [](std::uint8_t size) { return size < 255; });
        }
    } catch (const std::out_of_range&) {
        throw Base::FormatError("the sound is cut short");
    }
}

// Through floats, because a lossy codec overshoots, and the library's own conversion wraps around.
std::vector<std::int16_t> ReadSamples(SNDFILE* sound) {
    std::vector<std::int16_t> samples;
    std::array<float, 4096> block;
    while (const auto count = sf_read_float(sound, block.data(), block.size())) {
        if (samples.size() > MostSamples) throw Base::FormatError("the sound is too long");
        for (const float sample : std::span(block).first(static_cast<std::size_t>(count))) {
            // Full scale, 1.0, becomes 32768 and is cut to 32767. The order of the arguments
            // matters: it turns NaN into -32768, where a cast of NaN would be undefined.
            samples.push_back(static_cast<std::int16_t>(std::min(32767.0f, std::max(-32768.0f, sample * 32768))));
        }
    }
    // A count of 0 ends the loop both at the end of the sound and on an error, so the error has to
    // be asked for.
    if (sf_error(sound) != SF_ERR_NO_ERROR) throw Base::FormatError(sf_strerror(sound));
    if (samples.empty()) throw Base::FormatError("the sound is empty");
    samples.shrink_to_fit();
    return samples;
}

}  // namespace

AudioClip::AudioClip(Base::ByteSpan file) {
    CheckOggHeaders(file);
    MemoryFile memory{file};
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    // Declared after `memory`, so that the sound is closed while the object behind its callbacks
    // still exists.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open_virtual(&access, SFM_READ, &info, &memory),
                                                              sf_close);
    if (!sound) throw Base::FormatError(sf_strerror(nullptr));
    if (info.channels < 1 || info.channels > 2 || info.samplerate < 1) {
        throw Base::FormatError("the sound is neither mono nor stereo");
    }
    mChannels = info.channels;
    mSampleRate = info.samplerate;
    mSamples = ReadSamples(sound.get());
}

}  // namespace Engine
