#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/IAudioHelper.h"

namespace Framework::Audio {

/// A fixed set of voices, whose mute and volume combine with each sound's own.
class IAudioGroup : public virtual Base::Object {
public:
    virtual const std::string& Name() const = 0;
    virtual int AgentCount() const = 0;

    virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    /// Disabling a group stops its sounds at once, and refuses new ones.
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
};

/// Plays clips on named groups of voices. A request gives a play id at once, and the clip goes to the group's first
/// free voice when it has loaded; when all are busy, the sound is dropped. Main thread only.
///
///     const int id = audio->PlayAudio("Discard", "Sound");
class IAudioManager : public virtual Base::Object {
public:
    virtual void SetAudioHelper(std::shared_ptr<IAudioHelper> audioHelper) = 0;

    virtual int GroupCount() const = 0;
    bool HasGroup(const std::string& groupName) const { return GetGroup(groupName) != nullptr; }
    /// Null when there is none.
    virtual std::shared_ptr<IAudioGroup> GetGroup(const std::string& groupName) const = 0;
    /// In the order of adding. The next call refills the same list.
    virtual const std::vector<std::shared_ptr<IAudioGroup>>& GetAllGroups() = 0;
    /// False, with nothing changed, when the name is taken.
    virtual bool AddGroup(const std::string& groupName, bool groupMute, float groupVolume) = 0;
    virtual void AddAgent(const std::string& groupName, std::shared_ptr<IAudioAgentHelper> agentHelper) = 0;

    /// The play id, from 1; or -1 when the package or the group is missing, or the group is disabled or has no voice.
    virtual int PlayAudio(const std::string& packageName, const std::string& assetName, const std::string& groupName,
                          std::shared_ptr<PlayAudioParam> playInfo = nullptr) = 0;
    virtual int PlayAudio(const std::string& assetName, const std::string& groupName,
                          std::shared_ptr<PlayAudioParam> playInfo = nullptr) = 0;
    int PlayAudio(const std::string& assetName, const std::string& groupName, std::nullptr_t) {
        return PlayAudio(assetName, groupName);
    }
    /// Also while its clip loads.
    virtual bool IsPlaying(int id) const = 0;

    // Only these two reach a sound whose clip is still loading.
    virtual void StopAudio(int id, float fadeOutSeconds = 0) = 0;
    virtual void StopAllAudios(float fadeOutSeconds = 0) = 0;

    virtual void PauseAudio(int id, float fadeOutSeconds = 0) = 0;
    virtual void ResumeAudio(int id, float fadeInSeconds = 0) = 0;
    virtual void StopGroupAudio(const std::string& groupName, float fadeOutSeconds = 0) = 0;
    virtual void PauseGroupAudio(const std::string& groupName, float fadeOutSeconds = 0) = 0;
    virtual void ResumeGroupAudio(const std::string& groupName, float fadeInSeconds = 0) = 0;

    /// The sound's own volume. Does nothing while it is paused.
    virtual void SetAudioVolumInAudioGroup(const std::string& groupName, int id, float value) = 0;
    virtual void SetAudioVolumInAudioGroup(int id, float value) = 0;
};

}  // namespace Framework::Audio
