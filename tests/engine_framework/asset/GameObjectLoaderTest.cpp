/*
 * Tests a loader component that loads one template and makes batches of instances from it over
 * several frames. The static hook sOnWake runs as an instance wakes, which lets a test use up
 * frame time or destroy the loader in the middle of a batch.
 */
#include "engine_framework/asset/GameObjectLoader.h"

#include "support/TemplateFixture.h"

namespace Tests {
namespace {

using EngineFramework::GameObjectLoader;

class GameObjectLoaderTest : public TemplateFixture {
protected:
    GameObjectLoaderTest() {
        loader->SetAssetName("Tile");
        loader->Completed().Add([this] { ++completions; });
    }

    Base::Ref<GameObjectLoader> loader = Engine::SceneObject::Create()->AddComponent<GameObjectLoader>();
    Base::Ref<Engine::Transform> rack = Engine::SceneObject::Create()->Transform();
    int completions = 0;
};

TEST_F(GameObjectLoaderTest, TheBudgetSpreadsBatchesOverFramesNewestFirst) {
    // A wake costs 3 ms of a 5 ms slice: after one instance 3 is below 5, after two 6 is over it
    // and the frame stops. So rack, the newer batch, gets 2, then 1 with one more for the loader's
    // own batch, and the third frame finishes that batch and fires Completed once.
    sOnWake = [this] { engine.Spend(0.003); };
    loader->SetMaxTimeSlice(5);
    loader->InstantiateAsync(2);
    loader->InstantiateAsync(3, rack);
    engine.RunFrame();
    helper->FinishLoads();

    Trace frames;
    for (int i = 0; i < 4; ++i) {
        engine.RunFrame();
        frames.push_back(
            Base::Format("{0} {1} {2}", rack->ChildCount(), loader->Transform().ChildCount(), completions));
    }
    EXPECT_THAT(frames, ElementsAre("2 0 0", "3 1 0", "3 2 1", "3 2 1"));
    EXPECT_EQ(helper->loads.size(), 1u);
}

TEST_F(GameObjectLoaderTest, AnInstanceNowReplacesTheLoadUnderWay) {
    loader->InstantiateAsync(2);
    EXPECT_TRUE(loader->Instantiate(rack));
    EXPECT_THAT(helper->Held(), ElementsAre("Tile"));
    loader->Instantiate(5, rack);
    // The single instance and the five go with their parent. The two that are left belong to the
    // first batch, which outlives the load it was waiting for.
    rack->Owner().DestroyImmediate();
    engine.RunFrame();
    EXPECT_EQ(Engine::SceneObject::FindAll<Probe>().size(), 2u);
    EXPECT_EQ(completions, 1);
}

TEST_F(GameObjectLoaderTest, AFailedLoadIsLoggedOnceAndCompletesNothing) {
    helper->assets.clear();
    // The fixture has already set the name, so this is refused with a log entry and the load still
    // asks for Tile.
    loader->SetAssetName("Other");
    loader->InstantiateAsync();
    helper->FinishLoads();
    engine.RunFrames(2);
    EXPECT_THROW(loader->Instantiate(), Base::NullError);
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Error: Can't repeat set AssetName value.",
                                                 "Error: Can not load template 'Tile': not found"));
    EXPECT_FALSE(loader->IsComplete());
    EXPECT_EQ(completions, 0);
}

TEST_F(GameObjectLoaderTest, AnInstanceMayDestroyItsLoader) {
    // The first wake destroys the loader, so the other two instances are not made, and its
    // template is released though one instance lives on.
    sOnWake = [this] { loader->DestroyImmediate(); };
    loader->Instantiate(3, rack);
    engine.RunFrames(2);
    EXPECT_EQ(rack->ChildCount(), 1);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(helper->Held(), IsEmpty());
}

}  // namespace
}  // namespace Tests
