#pragma once

#include "framework/audio/IAudioHelper.h"
#include "platform/engine/Component.h"

namespace EngineFramework {

/// A voice of the audio module that lives on a scene object.
class AudioAgentHelperBase : public Engine::Component, public Framework::Audio::IAudioAgentHelper {
public:
    /// Ends the voice, and leaves the component in its scene.
    void Destroy() override = 0;
};

}  // namespace EngineFramework
