#pragma once

#include "framework/scene/ISceneHandle.h"

namespace EngineFramework {

/// Makes loaded scenes the engine's active one: on request, and when a suspended load completes.
class DefaultSceneHelper final : public Framework::Scene::ISceneHelper {
public:
    void StartScene(Framework::Scene::ISceneHandle& sceneHandle) override;
    void SetActiveScene(Framework::Scene::ISceneHandle& sceneHandle) override;
    void Destroy() override {}
};

}  // namespace EngineFramework
