#pragma once

#include "platform/engine/SceneObject.h"

/// Shorthands on scene objects.
namespace EngineBaseExtension {

/// Touches the object only when its own flag differs.
inline void SetActiveSilent(const Base::Ref<Engine::SceneObject>& go, bool active) {
    if (go->IsActive() != active) go->SetActive(active);
}

}  // namespace EngineBaseExtension
