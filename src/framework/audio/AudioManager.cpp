/*
 * Plays sounds under integer ids. `PlayAudio` hands out an id and starts a load, which `mLoads`
 * tracks until `OnClipLoaded` passes the clip to its group. From then on the id is looked up among
 * the groups' agents, which is why `IsPlaying` and `StopAudio` search `mLoads` first and the
 * agents second.
 */
#include "framework/audio/AudioManager.h"

#include "base/ScopeExit.h"
#include "framework/audio/PlayAudioInfo.h"
#include "framework/log/Log.h"

namespace Framework::Audio {
namespace {

void SetVolumeIfPlaying(const std::shared_ptr<AudioAgent>& agent, float volume) {
    if (agent && agent->Voice().IsPlaying()) agent->SetVolumeInAudioGroup(volume);
}

}  // namespace

const std::vector<std::shared_ptr<IAudioGroup>>& AudioManager::GetAllGroups() {
    // Copied because a vector of `AudioGroup` pointers does not convert to one of `IAudioGroup`
    // pointers. Each call overwrites the list that earlier callers hold by reference.
    mCacheAudioGroups.assign(mAudioGroups.begin(), mAudioGroups.end());
    return mCacheAudioGroups;
}

bool AudioManager::AddGroup(const std::string& groupName, bool groupMute, float groupVolume) {
    if (HasGroup(groupName)) return false;
    mAudioGroups.push_back(std::make_shared<AudioGroup>(groupName, groupMute, groupVolume));
    return true;
}

void AudioManager::AddAgent(const std::string& groupName, std::shared_ptr<IAudioAgentHelper> agentHelper) {
    if (!agentHelper) throw FrameworkException("Audio agent helper is invalid.");
    const auto group = FindGroup(groupName);
    if (!group) throw FrameworkException("Audio group is not exist.");
    group->AddAgent(std::move(agentHelper));
}

int AudioManager::PlayAudio(const std::string& packageName, const std::string& assetName, const std::string& groupName,
                            std::shared_ptr<PlayAudioParam> playInfo) {
    // The local copy keeps the helper alive through the load, even if `Shutdown` resets the member
    // meanwhile.
    const auto helper = mAudioHelper;
    if (!helper) throw FrameworkException("AudioHelper is invalid.");
    auto group = FindGroup(groupName);
    if (!group || group->AgentCount() == 0) {
        if (playInfo) PlayAudioParam::Release(std::move(playInfo));
        return -1;
    }
    if (!group->Enable()) return -1;

    // Ids must be positive, because `AudioGroup::FindAgent` finds nothing for 0 or less.
    const int id = ++mAutoId;
    const auto info = ReferencePool::Acquire<PlayAudioInfo>();
    info->Id = id;
    info->Group = std::move(group);
    info->Param = playInfo ? std::move(playInfo) : PlayAudioParam::Create();
    const auto handle = helper->LoadAudioAsset(packageName, assetName, info);
    if (!handle) throw FrameworkException("Audio asset handle is invalid.");
    // Recorded before the listener is added. If a finished load calls `OnClipLoaded` at once, a
    // missing entry would make it release the clip instead of playing it.
    mLoads[id] = {handle};
    handle->CompletedCallback().Add({this, &AudioManager::OnClipLoaded});
    return id;
}

int AudioManager::PlayAudio(const std::string& assetName, const std::string& groupName,
                            std::shared_ptr<PlayAudioParam> playInfo) {
    // An asset in no package gives an empty name, which ends in a log entry and -1 rather than an
    // exception. A missing package helper still throws.
    const auto packageName = mAssetManager->GetPackageName(assetName);
    if (!packageName.empty()) return PlayAudio(packageName, assetName, groupName, std::move(playInfo));
    Log::Error("Play audio '{0}' failed error: package name is invalid.", assetName);
    return -1;
}

void AudioManager::OnClipLoaded(Asset::AssetHandle& handle) {
    const auto info = handle.UserData().Share<PlayAudioInfo>();
    if (!info) throw FrameworkException("Play audio info is invalid.");
    // Runs on every way out below, exceptions included, and only after the returned `PlayAudio`
    // call has finished reading the group and the parameters from `info`.
    const Base::ScopeExit giveBack([&] { ReferencePool::Release(info); });

    // Taking the entry out ends the loading stage of the id. If `StopAudio(7)` came during the
    // load, entry 7 is found with `isStopped` set, so the clip skips the group and is released at
    // the end. A failed load takes the same way after its log entry.
    const auto load = mLoads.extract(info->Id);
    if (load && !load.mapped().isStopped) {
        if (handle.Error().empty()) return info->Group->PlayAudio(info->Id, Base::Share(handle), *info->Param);
        Log::Error("Load audio asset error {0}", handle.Error());
    }
    handle.Release();
}

bool AudioManager::IsPlaying(int id) const {
    // A sound that is still loading counts as playing unless it was stopped.
    if (const auto load = mLoads.find(id); load != mLoads.end()) return !load->second.isStopped;
    const auto agent = FindAgent(id);
    // An agent keeps the id of a sound that ended by itself until it is stopped or takes another,
    // so the voice has to be asked too.
    return agent && agent->Voice().IsPlaying();
}

void AudioManager::StopAudio(int id, float fadeOutSeconds) {
    if (const auto load = mLoads.find(id); load != mLoads.end()) {
        // Only marks the load; `OnClipLoaded` releases the clip when it arrives. There is nothing
        // to fade yet.
        load->second.isStopped = true;
    } else if (const auto agent = FindAgent(id)) {
        agent->Stop(fadeOutSeconds);
    }
}

void AudioManager::StopAllAudios(float fadeOutSeconds) {
    for (auto& [id, load] : mLoads) load.isStopped = true;
    // Loops over a copy, so a change to the group list during a stop cannot invalidate the
    // iteration.
    for (const auto& group : std::vector(mAudioGroups)) group->StopAllAudio(fadeOutSeconds);
}

void AudioManager::PauseAudio(int id, float fadeOutSeconds) {
    // A sound that is still loading has no agent yet, so this does nothing for it.
    if (const auto agent = FindAgent(id)) agent->Voice().Pause(fadeOutSeconds);
}

void AudioManager::ResumeAudio(int id, float fadeInSeconds) {
    if (const auto agent = FindAgent(id)) agent->Voice().Resume(fadeInSeconds);
}

// Visits the agents of one group whose voices are alive and in use; `verb` serves only the log
// message. Clips that are still loading belong to no agent and are not reached.
template <class Visit>
void AudioManager::ForEachAgentInUse(const std::string& groupName, std::string_view verb, Visit visit) {
    const auto group = FindGroup(groupName);
    if (!group) return Log::Error("{0} audio group '{1}' failed error: group not found.", verb, groupName);
    group->ForEachAgent([&](AudioAgent& agent) {
        if (agent.Voice().InUsing()) visit(agent);
    });
}

void AudioManager::StopGroupAudio(const std::string& groupName, float fadeOutSeconds) {
    ForEachAgentInUse(groupName, "Stop", [&](AudioAgent& agent) { agent.Stop(fadeOutSeconds); });
}

void AudioManager::PauseGroupAudio(const std::string& groupName, float fadeOutSeconds) {
    ForEachAgentInUse(groupName, "Pause", [&](AudioAgent& agent) { agent.Voice().Pause(fadeOutSeconds); });
}

void AudioManager::ResumeGroupAudio(const std::string& groupName, float fadeInSeconds) {
    ForEachAgentInUse(groupName, "Resume", [&](AudioAgent& agent) { agent.Voice().Resume(fadeInSeconds); });
}

void AudioManager::SetAudioVolumInAudioGroup(const std::string& groupName, int id, float value) {
    // Looks in the named group only, so an id that plays in another group is left alone.
    if (const auto group = FindGroup(groupName)) SetVolumeIfPlaying(group->FindAgent(id), value);
}

void AudioManager::SetAudioVolumInAudioGroup(int id, float value) {
    SetVolumeIfPlaying(FindAgent(id), value);
}

void AudioManager::Shutdown() {
    // Reset first, so a `PlayAudio` call made while the rest is taken down throws instead of
    // starting a load.
    mAudioHelper.reset();
    mCacheAudioGroups.clear();
    // The member is emptied before the loop, so calls made during a release cannot disturb the
    // iteration. The user data is fetched before the handle is released, as the handle may not
    // hold it afterwards.
    for (const auto& [id, load] : std::exchange(mLoads, {})) {
        if (auto info = load.handle->UserData().Share<PlayAudioInfo>()) ReferencePool::Release(std::move(info));
        load.handle->Release();
    }
    for (const auto& group : std::exchange(mAudioGroups, {})) group->Destroy();
}

std::shared_ptr<AudioGroup> AudioManager::FindGroup(const std::string& groupName) const {
    for (const auto& group : mAudioGroups) {
        if (group->Name() == groupName) return group;
    }
    return nullptr;
}

std::shared_ptr<AudioAgent> AudioManager::FindAgent(int id) const {
    for (const auto& group : mAudioGroups) {
        if (auto agent = group->FindAgent(id)) return agent;
    }
    return nullptr;
}

}  // namespace Framework::Audio
