#pragma once

#include <memory>
#include <span>

#include <AL/alc.h>

#include "platform/audio/Audio.h"
#include "platform/audio/Playback.h"

namespace Engine {

/// Private to the audio library: an open OpenAL device with its context.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    /// Opened by the first call, and again once it was unplugged. Null when there is none.
    static std::shared_ptr<AudioDevice> Current();

    explicit AudioDevice(bool isInMemory);

    /// OpenAL calls go to this device from now on.
    void Select() const;
    /// Null when the device has no room for another sound.
    std::unique_ptr<Playback> Play(const AudioClip& clip);
    /// Does nothing unless the device is in memory.
    void Render(std::span<Vector2> samples);

private:
    struct Closer {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
        void operator()(ALCcontext* context) const;
    };

    static std::shared_ptr<AudioDevice> Open(AudioOutput output);
    bool IsConnected() const;

    bool mIsInMemory;
    std::unique_ptr<ALCdevice, Closer> mDevice;
    std::unique_ptr<ALCcontext, Closer> mContext;
};

}  // namespace Engine
