/*
 * Drives the scene manager over three in-memory scene files and checks what a load leaves behind:
 * which objects exist, which scene is active and what a failed load reports. A test starts a load,
 * runs the engine through the scope until the operation ends, and then reads the engine's own
 * state.
 */
#include "engine_framework/scene/SceneComponent.h"

#include "framework/scene/ISceneManager.h"
#include "platform/engine/Scene.h"
#include "support/ModuleScope.h"

namespace Tests {
namespace {

using namespace Framework::Scene;

class SceneComponentTest : public testing::Test {
protected:
    // The Broken scene is a lone brace, which is not valid JSON, so loading it has to fail.
    ModuleScope scope{{{"scenes/Lobby.scene", R"({"objects": [{"name": "Door"}]})"},
                       {"scenes/Table.scene", R"({"objects": [{"name": "Wall"}]})"},
                       {"scenes/Broken.scene", "{"}},
                      R"({"type": "EngineFramework.SceneComponent"})"};
    std::shared_ptr<ISceneManager> scenes = Framework::FrameworkManager::GetManager<ISceneManager>();
};

TEST_F(SceneComponentTest, ASuspendedLoadStopsShortResumesAndBecomesActive) {
    ASSERT_TRUE(scope.Await(scenes->LoadSceneAsync("Lobby")));
    const auto table = scenes->LoadSceneAsync("scenes/Table.scene", LoadSceneMode::Addtive, true);
    ASSERT_TRUE(scope.RunUntil([&] { return table->CanUnSuppended(); }));
    // Spare frames show that time alone does not finish a suspended load: it stays at 0.9 and Wall
    // is not made.
    scope.engine.RunFrames(5);
    EXPECT_FLOAT_EQ(table->Progress(), 0.9f);
    EXPECT_FALSE(table->IsDone() || Engine::SceneObject::Find("Wall"));

    scenes->UnSuspend("scenes/Table.scene");
    ASSERT_TRUE(scope.Await(table));
    EXPECT_EQ(Engine::Scenes::Active().Name(), "Table");
    scenes->SetActiveScene("Lobby");
    EXPECT_EQ(Engine::Scenes::Active().Name(), "Lobby");

    // Releasing the operation unloads its additive scene, so after the frames Wall is gone while
    // Door remains.
    table->Release();
    scope.engine.RunFrames(2);
    EXPECT_TRUE(Engine::SceneObject::Find("Door") && !Engine::SceneObject::Find("Wall"));
}

TEST_F(SceneComponentTest, FailedLoadsCompleteAndDoNotHoldUpTheNextScene) {
    const auto broken = scenes->LoadSceneAsync("Broken", true);
    const auto homeless = scenes->LoadSceneAsync("NoPackage", "Table", LoadSceneMode::Addtive);
    ASSERT_TRUE(scope.Await(broken) && scope.Await(homeless));
    EXPECT_FALSE(broken->Error().empty() || homeless->Error().empty());

    ASSERT_TRUE(scope.Await(scenes->LoadSceneAsync("Lobby")));
    EXPECT_EQ(Engine::Scenes::Active().Name(), "Lobby");
}

}  // namespace
}  // namespace Tests
