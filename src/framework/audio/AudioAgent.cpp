/*
 * Starts and stops a sound on the agent's voice, joining the sound's own mute and volume with
 * those of its group. A group volume of 0.5 and a sound volume of 0.8 reach the voice as 0.4.
 */
#include "framework/audio/AudioAgent.h"

namespace Framework::Audio {

void AudioAgent::Play(int id, std::shared_ptr<Asset::AssetHandle> assetHandle, const PlayAudioParam& playAudioParam) {
    mId = id;
    mAgentHelper->SetTime(playAudioParam.Time());
    SetVolumeInAudioGroup(playAudioParam.VolumeInSoundGroup());
    mMuteInAudioGroup = playAudioParam.MuteInSoundGroup();
    RefreshMute();
    mAgentHelper->SetLoop(playAudioParam.Loop());
    mAgentHelper->SetMaxDistance(playAudioParam.MaxDistance());
    mAgentHelper->Play(std::move(assetHandle), playAudioParam);
}

void AudioAgent::Stop(float fadeOutSeconds) {
    // From here `FindAgent` no longer finds the sound by its id, even during a fade.
    mId = -1;
    mAgentHelper->Stop(fadeOutSeconds);
}

void AudioAgent::SetVolumeInAudioGroup(float volume) {
    mVolumeInAudioGroup = volume;
    RefreshVolume();
}

}  // namespace Framework::Audio
