/*
 * Clears the running game and moves on to another scene. The first run does the clearing and
 * starts a routine, which outlives the shutdown, waits, loads the scene and ends this object.
 */
#include "visual/effects/SceneController.h"

#include "framework/base/FrameworkManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

namespace Visual {
namespace {

constexpr double PauseSeconds = 10;
constexpr std::string_view StartScene = "Start";

}  // namespace

void SceneController::OnFirstRun() {
    // DestroyAllObjects spares only this object, so a parent would be destroyed.
    if (Transform().Parent()) Transform().SetParent(nullptr);
    DestroyAllObjects();
    StartRoutine(LoadNextScene());
    Framework::FrameworkManager::Shutdown();
}

void SceneController::DestroyAllObjects() {
    for (const auto& transform : Engine::SceneObject::FindAll<Engine::Transform>()) {
        if (&transform->Owner() != &Owner()) transform->Owner().Destroy();
    }
}

Base::Routine SceneController::LoadNextScene() {
    co_yield Base::ScaledSeconds{PauseSeconds};
    const bool exists = Engine::Resources::Source().Has(nextSceneName + ".scene");
    // A missing default scene is no error; it leads to the start scene without a word.
    if (!exists && nextSceneName != EntrySceneName) {
        Engine::Console::Error(Base::Format("There is no built-in scene '{0}'.", nextSceneName), this);
    }
    Engine::Scenes::LoadAtEndOfFrame(exists ? nextSceneName : StartScene);
    Owner().Destroy();  // It may be among what is kept across scenes.
}

}  // namespace Visual
