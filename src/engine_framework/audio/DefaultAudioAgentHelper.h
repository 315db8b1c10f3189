#pragma once

#include <memory>

#include "engine_framework/audio/AudioAgentHelperBase.h"
#include "framework/event/EventArgs.h"
#include "platform/audio/AudioSource.h"

namespace EngineFramework {

/// The voice over the audio source of its object, which is inactive while there is no sound. Fades run in scaled time,
/// and step once the frame is drawn.
class DefaultAudioAgentHelper final : public AudioAgentHelperBase {
public:
    bool IsPlaying() const override { return InUsing() && !mPaused; }
    bool InUsing() const override { return Source().IsInUse(); }
    float Length() const override;

    float Time() const override { return Source().Time(); }
    void SetTime(float time) override { Source().SetTime(time); }
    bool Mute() const override { return Source().Mute(); }
    void SetMute(bool mute) override { Source().SetMute(mute); }
    bool Loop() const override { return Source().Loop(); }
    void SetLoop(bool loop) override { Source().SetLoop(loop); }
    float Volume() const override { return Source().Volume(); }
    void SetVolume(float volume) override;
    float MaxDistance() const override { return Source().MaxDistance(); }
    void SetMaxDistance(float maxDistance) override { Source().SetMaxDistance(maxDistance); }

    void Play(std::shared_ptr<Framework::Asset::AssetHandle> assetHandle,
              const Framework::Audio::PlayAudioParam& playAudioParam) override;
    void Stop(float fadeOutSeconds) override;
    /// Neither of these two brings back a sound that is fading out to its stop.
    void Pause(float fadeOutSeconds) override;
    void Resume(float fadeInSeconds) override;
    void Destroy() override;

private:
    void OnWake() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override { mApplicationPauseFlag = paused; }
    void OnDestroy() override { Destroy(); }
    void OnAudioDeviceChanged(const Base::Any& sender, Framework::Event::IEventArgs& e);

    Engine::AudioSource& Source() const;
    bool CanFade(float seconds) const;
    void FadeIn(float volume, float seconds);
    Base::Routine FadeToVolume(float volume, float duration);
    Base::Routine FadeOut(float seconds, void (DefaultAudioAgentHelper::*then)());
    void PauseNow() { Source().Pause(); }
    void StopNow();
    void ReleaseClip();

    mutable Base::Ref<Engine::AudioSource> mAudioSource;
    std::shared_ptr<Framework::Asset::AssetHandle> mAssetHandle;
    float mVolume = 0;  // What `Resume` returns to.
    bool mApplicationPauseFlag = false;
    bool mPaused = false;
    bool mIsStopping = false;
    Base::Ref<Engine::Transform> mTarget;  // Of a 3D sound only.
    float mTimeCounter = 0;                // The position in the last frame, which a lost device no longer knows.
};

}  // namespace EngineFramework
