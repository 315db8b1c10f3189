#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Asset.h"

namespace Engine {

class AudioBuffer;

/// A sound of one or two channels, decoded whole from a ".wav" or ".ogg" file.
class AudioClip final : public Asset {
public:
    /// Throws `Base::FormatError` for a file that is broken, empty, or too large once decoded.
    explicit AudioClip(Base::ByteSpan file);

    int Channels() const { return mChannels; }
    int SampleRate() const { return mSampleRate; }
    /// The channels take turns.
    std::span<const std::int16_t> Samples() const { return mSamples; }
    /// In seconds.
    double Length() const { return static_cast<double>(mSamples.size()) / mChannels / mSampleRate; }

private:
    friend class AudioDevice;

    int mChannels = 0;
    int mSampleRate = 0;
    std::vector<std::int16_t> mSamples;
    mutable std::shared_ptr<AudioBuffer> mBuffer;  // The device's copy, from the first play on.
};

}  // namespace Engine
