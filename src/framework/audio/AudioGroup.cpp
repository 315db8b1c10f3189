/*
 * Keeps a group's agents and gives each arriving clip to the first one, in the order added, whose
 * voice is alive and not in use. Mute and volume are stored before the agents refresh, because
 * agents read them back from the group.
 */
#include "framework/audio/AudioGroup.h"

namespace Framework::Audio {

template <class Matches>
std::shared_ptr<AudioAgent> AudioGroup::FirstAgent(Matches matches) const {
    for (const auto& agent : mAgents) {
        if (agent->Voice().IsAlive() && matches(*agent)) return agent;
    }
    return nullptr;
}

void AudioGroup::SetMute(bool mute) {
    mMute = mute;
    ForEachAgent([](AudioAgent& agent) { agent.RefreshMute(); });
}

void AudioGroup::SetVolume(float volume) {
    mVolume = volume;
    ForEachAgent([](AudioAgent& agent) { agent.RefreshVolume(); });
}

void AudioGroup::SetEnable(bool enable) {
    // Only the change from enabled to disabled stops the sounds, without a fade. Enabling restarts
    // nothing.
    if (std::exchange(mIsEnable, enable) && !enable) StopAllAudio(0);
}

void AudioGroup::AddAgent(std::shared_ptr<IAudioAgentHelper> agentHelper) {
    // The agent keeps a plain reference to this group, so it must not be used after the group is
    // gone.
    mAgents.push_back(std::make_shared<AudioAgent>(*this, std::move(agentHelper)));
}

std::shared_ptr<AudioAgent> AudioGroup::FindAgent(int id) const {
    // Agents without a sound have the ids 0 and -1, and -1 is also what a refused request gives its caller.
    return id > 0 ? FirstAgent([id](const AudioAgent& agent) { return agent.Id() == id; }) : nullptr;
}

void AudioGroup::PlayAudio(int id, std::shared_ptr<Asset::AssetHandle> assetHandle,
                           const PlayAudioParam& playAudioParam) {
    const auto free = FirstAgent([](const AudioAgent& agent) { return !agent.Voice().InUsing(); });
    // Checked when the clip arrives, since the group may have been disabled or its voices taken
    // during the load.
    if (!free || !mIsEnable) return assetHandle->Release();
    free->Play(id, std::move(assetHandle), playAudioParam);
}

void AudioGroup::StopAllAudio(float fadeOutSeconds) {
    ForEachAgent([&](AudioAgent& agent) { agent.Stop(fadeOutSeconds); });
}

void AudioGroup::Destroy() {
    ForEachAgent([](AudioAgent& agent) { agent.Voice().Destroy(); });
    mAgents.clear();
}

}  // namespace Framework::Audio
