#include "engine_framework/audio/AudioPlayer.h"

namespace EngineFramework {

void AudioPlayer::Play() {
    if (IsComplete()) Play(mAssetName);
}

void AudioPlayer::Play(const std::string& assetName) {
    if (!mInited || assetName.empty()) return;
    if (mPackageName.empty()) mPackageName = mAssetManager->GetPackageName(ClipName(assetName));
    Play(mPackageName, assetName);
}

void AudioPlayer::Play(const std::string& packageName, const std::string& assetName) {
    if (!mInited || packageName.empty() || assetName.empty()) return;
    mPackageName = packageName;
    mAssetName = assetName;
    PlayStoredAsset();
}

void AudioPlayer::Stop(int fadeOutSeconds) {
    if (!mPlayedOn || !Framework::FrameworkManager::IsValid()) return;
    mPlayedOn->StopAudio(std::exchange(mAudioId, -1), static_cast<float>(fadeOutSeconds));
}

void AudioPlayer::OnWake() {
    mInited = true;
    if (mIs3DSound && !mTarget) mTarget = Transform();
    if (mAutoPlay) Play();
}

void AudioPlayer::PlayStoredAsset() {
    if (Replaces()) Stop();
    auto param = Framework::Audio::PlayAudioParam::Create();
    param->SetLoop(mLoop);
    param->SetVolumeInSoundGroup(mVolumeInSoundGroup);
    param->SetFadeInSeconds(mFadeInSeconds);
    param->SetMaxDistance(mMaxDistance);
    param->SetIs3DSound(mIs3DSound);
    param->SetTarget(mTarget);
    mAudioId = mAudioManager->PlayAudio(mPackageName, ClipName(mAssetName), mAudioGroup, std::move(param));
    mPlayedOn = mAudioManager.Get();
}

}  // namespace EngineFramework
