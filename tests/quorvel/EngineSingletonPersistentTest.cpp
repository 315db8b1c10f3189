/*
 * Checks how a persistent singleton finds, makes and replaces its instance, using the console
 * output as evidence. `Instance` adopts a component that is already placed, or else makes a host
 * object of its own.
 */
#include "quorvel/EngineSingletonPersistent.h"

#include "platform/engine/Scene.h"
#include "support/EngineScope.h"

namespace Tests {

struct Referee final : Quorvel::EngineSingletonPersistent<Referee> {
    // `Instance` must already return this object while it is being initialized, or this call could
    // not see itself.
    void Initialize() override { sawItself = Instance().Get() == this; }
    bool sawItself = false;
};
struct Dealer final : Quorvel::EngineSingletonPersistent<Dealer> {};

namespace {

TEST(EngineSingletonPersistentTest, ItsOwnHostSurvivesScenesAndIsMadeAgainOnceDestroyed) {
    EngineScope engine;
    const auto first = Referee::Instance();
    EXPECT_TRUE(first->sawItself);
    EXPECT_EQ(first->Name(), "(singleton) Tests.Referee");
    Engine::Scenes::Load(*engine.Parse<Engine::SceneAsset>(R"({"objects": []})", "Next.scene"),
                         Engine::SceneMode::Replace);
    ASSERT_EQ(Referee::Instance(), first);

    // Empties the console so that only the messages of the destruction are compared.
    engine.TakeConsole();
    first->Owner().DestroyImmediate();
    EXPECT_THAT(engine.TakeConsole(), ElementsAre(testing::MatchesRegex("Log: Tests.Referee is disabled 6[0-9]{17}"),
                                                  HasSubstr("Tests.Referee is destroied")));
    EXPECT_TRUE(Referee::Instance());
}

TEST(EngineSingletonPersistentTest, APlacedComponentIsAdoptedAndASecondOneReportedOnce) {
    EngineScope engine;
    const auto placed = Engine::SceneObject::Create("A")->AddComponent<Dealer>();
    const auto spare = Engine::SceneObject::Create("B")->AddComponent<Dealer>();
    EXPECT_EQ(Dealer::Instance(), placed);
    // The second call adds no further error, since the console below holds just one.
    EXPECT_EQ(Dealer::Instance(), placed);
    EXPECT_THAT(engine.TakeConsole(), ElementsAre(HasSubstr("Error: [Singleton] Something went really wrong")));

    spare->DestroyImmediate();
    EXPECT_EQ(Dealer::Instance(), placed);
    // The adoption message was absent while two components existed, and comes last once the spare
    // is gone.
    EXPECT_EQ(engine.TakeConsole().back(), "Log: [Singleton] Instance 'Tests.Dealer parent is ");
}

}  // namespace
}  // namespace Tests
