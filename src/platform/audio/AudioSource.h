#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace Engine {

class Playback;

/// Plays one clip at a time, in real time. It stops when it is disabled, and waits while the application is paused.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return mClip; }
    /// Ends the current sound.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Plays from `Time()`. Does nothing without a clip, or while the source is not running.
    void Play();
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }

    /// From `Play` until the sound ends or is stopped, paused or not.
    bool IsInUse() const;

    /// In seconds. While no sound is in use, it is where the next one starts, whatever its clip.
    float Time() const;
    void SetTime(float seconds);

    /// From 0 to 1.
    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    bool Mute() const { return mMute; }
    void SetMute(bool mute) { Change(mMute, mute); }
    bool Loop() const { return mLoop; }
    void SetLoop(bool loop) { Change(mLoop, loop); }

    /// Whether the sound comes from where its object stands.
    bool IsSpatial() const { return mIsSpatial; }
    void SetSpatial(bool spatial) { Change(mIsSpatial, spatial); }
    /// A spatial sound fades evenly from one unit away to silence at this distance. At 1 or less it does not fade.
    float MaxDistance() const { return mMaxDistance; }
    void SetMaxDistance(float distance) { Change(mMaxDistance, distance); }

    void SetPlayOnWake(bool play) { mPlayOnWake = play; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnAppPause(bool) override { Apply(); }
    void OnLateFrame() override;

    template <class Value>
    void Change(Value& field, Value value) {
        field = value;
        Apply();
    }
    void SetPaused(bool paused) { Change(mIsPaused, paused); }
    void Seek(float seconds);
    void Apply();

    std::shared_ptr<AudioClip> mClip;
    bool mPlayOnWake = true;
    float mVolume = 1;
    bool mMute = false;
    bool mLoop = false;
    bool mIsSpatial = false;
    float mMaxDistance = 100;

    std::unique_ptr<Playback> mPlayback;
    bool mIsPaused = false;
    float mStartSeconds = 0;

    BOOST_DESCRIBE_CLASS(AudioSource, (), (), (), (mClip, mPlayOnWake, mVolume, mMute, mLoop, mIsSpatial, mMaxDistance))
};

}  // namespace Engine
