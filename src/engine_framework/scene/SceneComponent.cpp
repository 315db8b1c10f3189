#include "engine_framework/scene/SceneComponent.h"

#include "framework/scene/ISceneManager.h"

namespace EngineFramework {

void SceneComponent::OnInit() {
    using namespace Framework::Scene;
    const auto scenes = CreateModule<ISceneManager>("Scene manager is invalid.");
    if (!scenes) return;
    scenes->SetSceneHelper(CreateHelper<ISceneHelper>(mSceneHelperTypeName, "Create ScenetHelper failed."));
}

}  // namespace EngineFramework
