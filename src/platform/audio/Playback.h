#pragma once

#include <memory>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Math.h"

namespace Engine {

/// Private to the audio library: one playing of a clip, on the device or in silence. It begins paused.
class Playback {
public:
    struct Mix {
        float gain = 1;
        bool loops = false;
        /// As the listener sees it. None: not in space.
        std::optional<Vector3> position;
        float maxDistance = 0;
    };

    static std::unique_ptr<Playback> Create(const AudioClip& clip);
    virtual ~Playback() = default;

    virtual bool HasEnded() const = 0;
    /// In seconds, within the clip.
    virtual double Position() const = 0;
    virtual void Seek(double seconds) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Apply(const Mix& mix) = 0;
};

}  // namespace Engine
