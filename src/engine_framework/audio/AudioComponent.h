#pragma once

#include <string>
#include <vector>

#include "engine_framework/audio/AudioAgentHelperBase.h"
#include "engine_framework/common/EngineFrameworkComponent.h"

namespace EngineFramework {

/// One group of voices. Each of its `AgentrCount` voices is a copy of the object that `AgentHelper` is on.
struct EngineAudioGroup {
    std::string Name;
    bool Mute = false;
    float Volume = 0;
    int AgentrCount = 0;
    Base::Ref<AudioAgentHelperBase> AgentHelper;
};
BOOST_DESCRIBE_STRUCT(EngineAudioGroup, (), (Name, Mute, Volume, AgentrCount, AgentHelper))

/// Creates the audio module, with its groups and, below this object, their voices.
class AudioComponent final : public EngineFrameworkComponent {
private:
    void OnInit() override;

    std::string mAudioHelperTypeName = "EngineFramework.DefaultAudioHelper";
    std::vector<EngineAudioGroup> mAudioGroups;

    BOOST_DESCRIBE_CLASS(AudioComponent, (), (), (), (mAudioHelperTypeName, mAudioGroups))
};

}  // namespace EngineFramework
