/*
 * Tests a component that empties the running game, waits ten seconds of game time and starts the
 * client again. One test resets a finished launch, the other a launch that hangs on a request.
 * Both then wait for the new launch to reach the play logic.
 */
#include "visual/effects/SceneController.h"

#include "game_logic/LauncherFixture.h"

namespace Tests {
namespace {

using Engine::SceneObject;
using SceneControllerTest = LauncherFixture;

std::size_t ObjectCount() {
    return SceneObject::FindAll<Engine::Transform>().size();
}

TEST_F(SceneControllerTest, EmptiesTheGameAndAfterTenScaledSecondsTheClientStartsAgain) {
    server.Publish("1.0.0.1");
    Launch();
    ASSERT_TRUE(AwaitPlayLogic());
    // The second turn shows that a client started by a reset can be reset again.
    for (int starts = 2; starts <= 3; ++starts) {
        // Below an object that is kept across scenes, and that the reset destroys.
        const auto host = SceneObject::Create("Reset", SceneObject::Find("GameEntry")->Transform());
        SceneObject::Create("Child", host->Transform());
        host->AddComponent<Visual::SceneController>();
        engine->RunFrame();
        EXPECT_EQ(ObjectCount(), 1U);
        EXPECT_FALSE(Framework::FrameworkManager::IsValid());

        // After 9.9 seconds, one at scale 0 does not count, and 0.2 at scale 1 takes the sum past
        // ten.
        engine->RunFor(9.9);
        Engine::Time::SetScale(0);
        engine->RunFor(1);
        EXPECT_EQ(ObjectCount(), 1U);
        Engine::Time::SetScale(1);
        engine->RunFrame(0.2);
        EXPECT_FALSE(host);
        ASSERT_TRUE(AwaitPlayLogic(starts));
        EXPECT_EQ(Flow(), "GameFlow");
        EXPECT_EQ(SceneObject::FindAll<EngineFramework::GameEntry>().size(), 1U);
    }
}

TEST_F(SceneControllerTest, AResetInTheMiddleOfTheLaunchLeavesNoRequestOrWatchdogBehind) {
    server.Publish("1.0.0.1");
    server.Break("preLogin", [](const auto&, auto& response) { response.stallAfter = 0; });
    Launch();
    ASSERT_TRUE(Await([&] { return server.Count("preLogin") == 1; }));
    // Mended before the reset, so that the new launch gets its answer.
    server.Mend();
    SceneObject::Create()->AddComponent<Visual::SceneController>();
    engine->RunFor(10.1);
    ASSERT_TRUE(AwaitPlayLogic());
    engine->RunFor(30);
    EXPECT_EQ(Flow(), "GameFlow");
    // One request from each launch. A retry left over from the first would add to them during the
    // 30 seconds.
    EXPECT_EQ(server.Count("preLogin"), 2);
}

}  // namespace
}  // namespace Tests
