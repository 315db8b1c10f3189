#include "engine_framework/audio/DefaultAudioAgentHelper.h"

#include <cmath>

#include "engine_framework/audio/AudioEventDefine.h"
#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace EngineFramework {

using Framework::FrameworkManager;
using Framework::Event::IEventManager;

float DefaultAudioAgentHelper::Length() const {
    const auto& clip = Source().Clip();
    return clip ? static_cast<float>(clip->Length()) : 0;
}

void DefaultAudioAgentHelper::SetVolume(float volume) {
    mVolume = volume;
    Source().SetVolume(volume);
}

void DefaultAudioAgentHelper::Play(std::shared_ptr<Framework::Asset::AssetHandle> assetHandle,
                                   const Framework::Audio::PlayAudioParam& playAudioParam) {
    ReleaseClip();
    mTarget = playAudioParam.Is3DSound() ? playAudioParam.Target().As<Engine::Transform>() : nullptr;
    if (mTarget) Transform().SetPosition(mTarget->Position());
    Source().SetSpatial(static_cast<bool>(mTarget));
    Owner().SetActive(true);

    mAssetHandle = std::move(assetHandle);
    auto clip = mAssetHandle ? mAssetHandle->Object().Share<Engine::AudioClip>() : nullptr;
    if (!clip) return ReleaseClip();
    Source().SetClip(std::move(clip));
    // Before the start, or the device could sound a moment at full volume.
    FadeIn(Source().Volume(), playAudioParam.FadeInSeconds());
    Source().Play();
}

void DefaultAudioAgentHelper::Stop(float fadeOutSeconds) {
    mPaused = false;
    StopAllRoutines();
    if (!CanFade(fadeOutSeconds)) return StopNow();
    mIsStopping = true;
    StartRoutine(FadeOut(fadeOutSeconds, &DefaultAudioAgentHelper::StopNow));
}

void DefaultAudioAgentHelper::Pause(float fadeOutSeconds) {
    if (mIsStopping) return Stop(fadeOutSeconds);
    mPaused = true;
    StopAllRoutines();
    if (!CanFade(fadeOutSeconds)) return PauseNow();
    StartRoutine(FadeOut(fadeOutSeconds, &DefaultAudioAgentHelper::PauseNow));
}

void DefaultAudioAgentHelper::Resume(float fadeInSeconds) {
    if (mIsStopping) return;
    mPaused = false;
    StopAllRoutines();
    FadeIn(mVolume, fadeInSeconds);
    Source().UnPause();
}

void DefaultAudioAgentHelper::Destroy() {
    ReleaseClip();
    if (const auto events = FrameworkManager::GetManager<IEventManager>()) {
        events->Unsubscribe(AudioEventDefine::AudioDeviceChanged::EventId(),
                            {this, &DefaultAudioAgentHelper::OnAudioDeviceChanged});
    }
}

void DefaultAudioAgentHelper::OnWake() {
    Source().SetPlayOnWake(false);
    FrameworkManager::CreateManager<IEventManager>()->Subscribe(AudioEventDefine::AudioDeviceChanged::EventId(),
                                                                {this, &DefaultAudioAgentHelper::OnAudioDeviceChanged});
}

void DefaultAudioAgentHelper::OnFirstRun() {
    if (!mAssetHandle) Owner().SetActive(false);
}

void DefaultAudioAgentHelper::OnFrame() {
    if (mApplicationPauseFlag || !mAssetHandle || mPaused) return;
    if (!InUsing()) return StopNow();
    if (mTarget) Transform().SetPosition(mTarget->Position());
    mTimeCounter = Time();
}

void DefaultAudioAgentHelper::OnAudioDeviceChanged(const Base::Any&, Framework::Event::IEventArgs&) {
    if (mTimeCounter <= 0) return;
    SetTime(mTimeCounter);
    Engine::Console::Log(Base::Format("{0} play again at {1} because device was changed", Name(), mTimeCounter));
    Source().Play();
    if (mPaused) PauseNow();
}

// Not taken on waking, since the module sets a voice up before it first activates it.
Engine::AudioSource& DefaultAudioAgentHelper::Source() const {
    if (!mAudioSource) mAudioSource = Owner().GetOrAddComponent<Engine::AudioSource>();
    return *mAudioSource;
}

bool DefaultAudioAgentHelper::CanFade(float seconds) const {
    return seconds > 0 && Owner().IsActiveInHierarchy();
}

void DefaultAudioAgentHelper::FadeIn(float volume, float seconds) {
    if (!CanFade(seconds)) return Source().SetVolume(volume);
    Source().SetVolume(0);
    StartRoutine(FadeToVolume(volume, seconds));
}

Base::Routine DefaultAudioAgentHelper::FadeToVolume(float volume, float duration) {
    const float from = Volume();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Engine::Time::Delta();
        Source().SetVolume(std::lerp(from, volume, std::min(elapsed / duration, 1.0f)));
        co_yield Base::EndOfFrame{};
    }
    Source().SetVolume(volume);
}

Base::Routine DefaultAudioAgentHelper::FadeOut(float seconds, void (DefaultAudioAgentHelper::*then)()) {
    co_yield FadeToVolume(0, seconds);
    (this->*then)();
}

void DefaultAudioAgentHelper::StopNow() {
    Source().Stop();
    ReleaseClip();
    Owner().SetActive(false);
}

void DefaultAudioAgentHelper::ReleaseClip() {
    StopAllRoutines();
    mPaused = mIsStopping = false;
    mTimeCounter = 0;
    if (mAudioSource) mAudioSource->SetClip(nullptr);
    if (const auto handle = std::exchange(mAssetHandle, nullptr)) handle->Release();
}

}  // namespace EngineFramework
