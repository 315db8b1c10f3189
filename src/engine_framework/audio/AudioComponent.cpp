#include "engine_framework/audio/AudioComponent.h"

#include "framework/audio/IAudioManager.h"
#include "platform/engine/Template.h"

namespace EngineFramework {

void AudioComponent::OnInit() {
    using namespace Framework::Audio;
    const auto audio = CreateModule<IAudioManager>("Audio manager is invalid.");
    if (!audio) return;
    audio->SetAudioHelper(CreateHelper<IAudioHelper>(mAudioHelperTypeName));
    for (const auto& group : mAudioGroups) {
        audio->AddGroup(group.Name, group.Mute, group.Volume);
        for (int i = 0; i < group.AgentrCount; ++i) {
            const auto voice = Engine::Instantiate(group.AgentHelper->Owner(), {.parent = Transform()});
            voice->SetName(Base::Format("{0}-{1}", group.Name, i));
            audio->AddAgent(group.Name, voice->GetComponent<AudioAgentHelperBase>().Lock());
        }
    }
}

}  // namespace EngineFramework
