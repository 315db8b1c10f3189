#include "engine_framework/scene/DefaultSceneHelper.h"

#include "platform/engine/Asset.h"
#include "platform/engine/Scene.h"

namespace EngineFramework {

void DefaultSceneHelper::StartScene(Framework::Scene::ISceneHandle& sceneHandle) {
    if (sceneHandle.SuppendedLoad()) SetActiveScene(sceneHandle);
}

void DefaultSceneHelper::SetActiveScene(Framework::Scene::ISceneHandle& sceneHandle) {
    // A scene goes by its file's short name, but may have been requested by its path.
    for (const auto& name : Engine::NamesOfAsset(sceneHandle.Name())) {
        if (const auto scene = Engine::Scenes::Find(name)) return Engine::Scenes::SetActive(*scene);
    }
}

}  // namespace EngineFramework
