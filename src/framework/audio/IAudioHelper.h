#pragma once

#include <memory>
#include <string>

#include "framework/asset/AssetHandle.h"
#include "framework/audio/PlayAudioParam.h"

namespace Framework::Audio {

/// Loads the audio module's clips.
class IAudioHelper : public virtual Base::Object {
public:
    /// The handle carries `userData`.
    virtual std::shared_ptr<Asset::AssetHandle> LoadAudioAsset(const std::string& packageName,
                                                               const std::string& assetName, Base::Any userData) = 0;
};

/// A voice: it plays one sound at a time, and carries out the fades. Times are in seconds.
class IAudioAgentHelper : public virtual Base::Object {
public:
    /// Sounding, and not paused.
    virtual bool IsPlaying() const = 0;
    /// While this is false, the voice may take a new sound.
    virtual bool InUsing() const = 0;
    virtual float Length() const = 0;

    virtual float Time() const = 0;
    virtual void SetTime(float time) = 0;
    virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float MaxDistance() const = 0;
    virtual void SetMaxDistance(float maxDistance) = 0;

    /// Takes the handle over, and releases it when the sound is stopped or ends.
    virtual void Play(std::shared_ptr<Asset::AssetHandle> assetHandle, const PlayAudioParam& playAudioParam) = 0;
    virtual void Stop(float fadeOutSeconds) = 0;
    virtual void Pause(float fadeOutSeconds) = 0;
    virtual void Resume(float fadeInSeconds) = 0;
    /// Ends the voice for good.
    virtual void Destroy() = 0;
};

}  // namespace Framework::Audio
