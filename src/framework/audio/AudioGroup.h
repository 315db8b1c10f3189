#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioAgent.h"

namespace Framework::Audio {

/// A group's agents. One whose voice was destroyed by its scene is passed over.
class AudioGroup final : public IAudioGroup {
public:
    AudioGroup(std::string name, bool mute, float volume) : mName(std::move(name)), mMute(mute), mVolume(volume) {}

    const std::string& Name() const override { return mName; }
    int AgentCount() const override { return static_cast<int>(mAgents.size()); }
    bool Mute() const override { return mMute; }
    void SetMute(bool mute) override;
    float Volume() const override { return mVolume; }
    void SetVolume(float volume) override;
    bool Enable() const override { return mIsEnable; }
    void SetEnable(bool enable) override;

    void AddAgent(std::shared_ptr<IAudioAgentHelper> agentHelper);
    /// The agent that holds, or last held, this sound; or null.
    std::shared_ptr<AudioAgent> FindAgent(int id) const;
    /// Hands the clip to the first free agent, or else releases it.
    void PlayAudio(int id, std::shared_ptr<Asset::AssetHandle> assetHandle, const PlayAudioParam& playAudioParam);
    void StopAllAudio(float fadeOutSeconds);
    void Destroy();

    /// By position and holding the agent, because a voice wakes a scene object, whose components may do anything.
    template <class Visit>
    void ForEachAgent(Visit visit) const {
        for (std::size_t i = 0; i < mAgents.size(); ++i) {
            if (const auto agent = mAgents[i]; agent->Voice().IsAlive()) visit(*agent);
        }
    }

private:
    template <class Matches>
    std::shared_ptr<AudioAgent> FirstAgent(Matches matches) const;

    std::string mName;
    bool mMute;
    float mVolume;
    bool mIsEnable = true;
    std::vector<std::shared_ptr<AudioAgent>> mAgents;
};

}  // namespace Framework::Audio
