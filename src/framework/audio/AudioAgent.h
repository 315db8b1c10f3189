#pragma once

#include <memory>

#include "framework/audio/IAudioManager.h"

namespace Framework::Audio {

/// One voice of a group, with the id, the mute and the volume of the sound that it last took.
class AudioAgent {
public:
    AudioAgent(const IAudioGroup& audioGroup, std::shared_ptr<IAudioAgentHelper> agentHelper)
        : mGroup(audioGroup), mAgentHelper(std::move(agentHelper)) {}

    int Id() const { return mId; }
    IAudioAgentHelper& Voice() const { return *mAgentHelper; }

    void Play(int id, std::shared_ptr<Asset::AssetHandle> assetHandle, const PlayAudioParam& playAudioParam);
    void Stop(float fadeOutSeconds);

    void SetVolumeInAudioGroup(float volume);
    void RefreshMute() { mAgentHelper->SetMute(mGroup.Mute() || mMuteInAudioGroup); }
    void RefreshVolume() { mAgentHelper->SetVolume(mGroup.Volume() * mVolumeInAudioGroup); }

private:
    const IAudioGroup& mGroup;
    std::shared_ptr<IAudioAgentHelper> mAgentHelper;
    int mId = 0;
    bool mMuteInAudioGroup = false;
    float mVolumeInAudioGroup = 0;
};

}  // namespace Framework::Audio
