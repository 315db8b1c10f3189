/*
 * Keeps the named groups of voices, and apart from them the clip loads that are still under way. A
 * play request crosses from one to the other: it starts as a load with a play id, and reaches a
 * voice of its group once the clip is there. A stop can therefore meet a sound in either state,
 * which is why loads carry a stop mark of their own. The helper set by `SetAudioHelper` does the
 * loading, so it has to be set before the first request.
 */
#pragma once

#include <map>

#include "framework/asset/IAssetManager.h"
#include "framework/audio/AudioGroup.h"
#include "framework/base/FrameworkManager.h"

namespace Framework::Audio {

/// The audio module.
class AudioManager final : public FrameworkModule, public IAudioManager {
public:
    void SetAudioHelper(std::shared_ptr<IAudioHelper> audioHelper) override { mAudioHelper = std::move(audioHelper); }

    int GroupCount() const override { return static_cast<int>(mAudioGroups.size()); }
    // Null for an unknown name. Callers see the group only as the interface, while this class
    // works with the concrete `AudioGroup`.
    std::shared_ptr<IAudioGroup> GetGroup(const std::string& groupName) const override { return FindGroup(groupName); }
    const std::vector<std::shared_ptr<IAudioGroup>>& GetAllGroups() override;
    bool AddGroup(const std::string& groupName, bool groupMute, float groupVolume) override;
    void AddAgent(const std::string& groupName, std::shared_ptr<IAudioAgentHelper> agentHelper) override;

    int PlayAudio(const std::string& packageName, const std::string& assetName, const std::string& groupName,
                  std::shared_ptr<PlayAudioParam> playInfo) override;
    int PlayAudio(const std::string& assetName, const std::string& groupName,
                  std::shared_ptr<PlayAudioParam> playInfo) override;
    bool IsPlaying(int id) const override;

    void StopAudio(int id, float fadeOutSeconds) override;
    void StopAllAudios(float fadeOutSeconds) override;
    void PauseAudio(int id, float fadeOutSeconds) override;
    void ResumeAudio(int id, float fadeInSeconds) override;
    void StopGroupAudio(const std::string& groupName, float fadeOutSeconds) override;
    void PauseGroupAudio(const std::string& groupName, float fadeOutSeconds) override;
    void ResumeGroupAudio(const std::string& groupName, float fadeInSeconds) override;

    void SetAudioVolumInAudioGroup(const std::string& groupName, int id, float value) override;
    void SetAudioVolumInAudioGroup(int id, float value) override;

private:
    struct Load {
        std::shared_ptr<Asset::AssetHandle> handle;
        // A stop request that comes before the clip has no voice to act on, so it can only be
        // noted here.
        bool isStopped = false;  // The clip is released when it arrives.
    };

    void Shutdown() override;

    std::shared_ptr<AudioGroup> FindGroup(const std::string& groupName) const;
    std::shared_ptr<AudioAgent> FindAgent(int id) const;
    template <class Visit>
    void ForEachAgentInUse(const std::string& groupName, std::string_view verb, Visit visit);
    void OnClipLoaded(Asset::AssetHandle& handle);

    std::shared_ptr<IAudioHelper> mAudioHelper;
    std::vector<std::shared_ptr<AudioGroup>> mAudioGroups;
    // The list behind `GetAllGroups`. A vector of `AudioGroup` pointers can not be returned as a
    // vector of `IAudioGroup` pointers, so the pointers are copied over.
    std::vector<std::shared_ptr<IAudioGroup>> mCacheAudioGroups;
    // Ids given out start at 1, so 0 is never a valid one.
    int mAutoId = 0;
    std::map<int, Load> mLoads;
    ModuleRef<Asset::IAssetManager> mAssetManager;
};

}  // namespace Framework::Audio
