#pragma once

#include <memory>

#include "base/Any.h"
#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Audio {

/// The settings of one play request. Pooled; the audio module gives it back once it has accepted the request.
class PlayAudioParam final : public IReference {
public:
    static std::shared_ptr<PlayAudioParam> Create() { return ReferencePool::Acquire<PlayAudioParam>(); }
    static void Release(std::shared_ptr<PlayAudioParam> playAudioParam) {
        ReferencePool::Release(std::move(playAudioParam));
    }

    /// Where in the clip to start, in seconds.
    float Time() const { return mValues.time; }
    void SetTime(float time) { mValues.time = time; }
    bool MuteInSoundGroup() const { return mValues.mute; }
    void SetMuteInSoundGroup(bool mute) { mValues.mute = mute; }
    bool Loop() const { return mValues.loop; }
    void SetLoop(bool loop) { mValues.loop = loop; }
    /// Multiplied by the group's volume.
    float VolumeInSoundGroup() const { return mValues.volume; }
    void SetVolumeInSoundGroup(float volume) { mValues.volume = volume; }
    float FadeInSeconds() const { return mValues.fadeInSeconds; }
    void SetFadeInSeconds(float seconds) { mValues.fadeInSeconds = seconds; }
    float MaxDistance() const { return mValues.maxDistance; }
    void SetMaxDistance(float distance) { mValues.maxDistance = distance; }
    bool Is3DSound() const { return mValues.is3DSound; }
    void SetIs3DSound(bool is3DSound) { mValues.is3DSound = is3DSound; }
    /// What a 3D sound follows. The engine's voices take a transform only.
    const Base::Any& Target() const { return mValues.target; }
    void SetTarget(Base::Any target) { mValues.target = std::move(target); }

    void Clear() override { mValues = {}; }

private:
    struct Values {
        float time = 0;
        bool mute = false;
        bool loop = false;
        float volume = 1;
        float fadeInSeconds = 0;
        float maxDistance = 100;
        bool is3DSound = false;
        Base::Any target;
    };

    Values mValues;
};

}  // namespace Framework::Audio
