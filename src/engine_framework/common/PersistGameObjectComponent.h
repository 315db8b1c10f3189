#pragma once

#include "platform/engine/SceneObject.h"

namespace EngineFramework {

/// Keeps its scene object alive when another scene is loaded.
class PersistGameObjectComponent final : public Engine::Component {
    void OnWake() override { Owner().KeepAcrossScenes(); }
};

}  // namespace EngineFramework
