#pragma once

#include <string>

#include "framework/asset/IAssetManager.h"
#include "framework/audio/IAudioManager.h"
#include "framework/base/FrameworkManager.h"
#include "platform/engine/Transform.h"

namespace EngineFramework {

/// What the sound components share: settings stored with the object, and the id of the latest sound, which stops when
/// the component is disabled or destroyed. Until it has woken, playing and stopping do nothing.
class AudioPlayer : public Engine::Component {
public:
    bool AutoPlay() const { return mAutoPlay; }
    void SetAutoPlay(bool autoPlay) { mAutoPlay = autoPlay; }
    const std::string& AudioGroup() const { return mAudioGroup; }
    void SetAudioGroup(std::string audioGroup) { mAudioGroup = std::move(audioGroup); }
    bool Loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    float VolumeInSoundGroup() const { return mVolumeInSoundGroup; }
    void SetVolumeInSoundGroup(float volume) { mVolumeInSoundGroup = volume; }
    float FadeInSeconds() const { return mFadeInSeconds; }
    void SetFadeInSeconds(float seconds) { mFadeInSeconds = seconds; }
    float MaxDistance() const { return mMaxDistance; }
    void SetMaxDistance(float distance) { mMaxDistance = distance; }
    bool Is3DSound() const { return mIs3DSound; }
    void SetIs3DSound(bool is3DSound) { mIs3DSound = is3DSound; }
    const Base::Ref<Engine::Transform>& Target() const { return mTarget; }
    void SetTarget(Base::Ref<Engine::Transform> target) { mTarget = std::move(target); }

    void Play();
    /// The package is looked up once, and then serves for every later asset.
    void Play(const std::string& assetName);
    void Play(const std::string& packageName, const std::string& assetName);
    void Stop(int fadeOutSeconds = 0);

protected:
    void OnWake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    /// Whether a new sound stops the last one.
    virtual bool Replaces() const = 0;
    /// Whether `Play()` has the settings that it needs, the package aside.
    virtual bool IsComplete() const { return !mAssetName.empty() && !mAudioGroup.empty(); }
    /// The asset that is loaded for the one that was named.
    virtual std::string ClipName(const std::string& assetName) const { return assetName; }

    bool IsSounding() const { return mPlayedOn && mPlayedOn->IsPlaying(mAudioId); }
    void ForgetSound() { mAudioId = -1; }

    std::string mAssetName;

private:
    void PlayStoredAsset();

    bool mAutoPlay = false;
    std::string mPackageName;
    std::string mAudioGroup;
    bool mLoop = false;
    float mVolumeInSoundGroup = 1;
    float mFadeInSeconds = 0;
    bool mIs3DSound = false;
    Base::Ref<Engine::Transform> mTarget;
    float mMaxDistance = 0;

    bool mInited = false;
    Framework::ModuleRef<Framework::Asset::IAssetManager> mAssetManager;
    Framework::ModuleRef<Framework::Audio::IAudioManager> mAudioManager;
    // The module that gave the id. After a restart, the id would be somebody else's in the new one.
    Base::Ref<Framework::Audio::IAudioManager> mPlayedOn;
    int mAudioId = -1;

    BOOST_DESCRIBE_CLASS(AudioPlayer, (), (), (mAssetName),
                         (mAutoPlay, mPackageName, mAudioGroup, mLoop, mVolumeInSoundGroup, mFadeInSeconds, mIs3DSound,
                          mTarget, mMaxDistance))
};

}  // namespace EngineFramework
