/*
 * Creates object pools from a list of descriptions, preloads them and takes them down again.
 * Create records progress and success in one trace, so their order can be compared, and Settle
 * finishes the template loads, runs the frames for the preload and hands the trace over. The tests
 * then follow single objects through spawning, a scene change and the destruction of their pool.
 */
#include "engine_framework/object_pool/ObjectPoolManagerExtension.h"

#include "platform/engine/Scene.h"
#include "support/TemplateFixture.h"

namespace Tests {
namespace {

namespace Extension = EngineFramework::ObjectPoolManagerExtension;
using Engine::SceneObject;
using Framework::ObjectPool::IObjectPoolManager;

class ObjectPoolManagerExtensionTest : public TemplateFixture {
protected:
    void Create(const std::vector<EngineFramework::PoolInfo>& infos) {
        Extension::CreateGameObjectPool(
            *pools, infos, [this] { trace.push_back("success"); },
            [this](float done) { trace.push_back(Base::ToText(done)); });
    }
    Trace Settle() {
        helper->FinishLoads();
        engine.RunFrames(2);
        // Empties the trace as well, so the next comparison sees later calls alone.
        return std::exchange(trace, {});
    }
    auto Pool(const std::string& name) { return pools->GetObjectPool<SceneObject>(name); }

    std::shared_ptr<IObjectPoolManager> pools = Framework::FrameworkManager::CreateManager<IObjectPoolManager>();
    Trace trace;
};

TEST_F(ObjectPoolManagerExtensionTest, SuccessComesExactlyOnce) {
    // The second "A" is ignored, so 6 + 2 = 8 objects are due. A reports 6 / 8 = 0.75, B reaches 8
    // / 8 = 1, and C, with nothing to preload, reports 1 again.
    Create({{"A", "", "Tile", 6, true},
            {"A", "", "Tile", 6, true},
            {"B", "", "Tile", 2, true},
            {"C", "", "Tile", 0, true}});
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(Settle(), ElementsAre("0.75", "1", "1", "success"));
    EXPECT_EQ(Pool("A")->FreeCount(), 6);

    // With a total of zero the progress is still 1, not the result of 0 / 0.
    Create({{"D", "", "Tile", 0, true}});
    EXPECT_THAT(Settle(), ElementsAre("1", "success"));

    Create({});
    // Pool A exists already and E asks for no preload, so success comes at once, without waiting
    // for a load.
    Create({{"A", "", "Tile", 9, true}, {"E", "", "Tile", 5, false}});
    EXPECT_THAT(trace, ElementsAre("success", "success"));
    EXPECT_EQ(Pool("E")->FreeCount(), 0);
}

TEST_F(ObjectPoolManagerExtensionTest, AnObjectSpawnedDuringThePreloadStaysInUse) {
    Create({{"A", "", "Tile", 2, true}});
    // Spawned before the template has finished loading. It doesn't count towards the preload,
    // which still adds two free objects.
    const auto early = Pool("A")->Spawn();
    EXPECT_THAT(Settle(), ElementsAre("1", "success"));
    EXPECT_TRUE(early->IsActive());
    EXPECT_EQ(Pool("A")->UsingCount(), 1);
    EXPECT_EQ(Pool("A")->FreeCount(), 2);
}

TEST_F(ObjectPoolManagerExtensionTest, ReturnedObjectsOutliveTheSceneAndLostOnesAreReplaced) {
    Create({{"A", "", "Tile", 2, true}});
    Settle();
    const auto returned = Pool("A")->Spawn();
    const auto lost = Pool("A")->Spawn();
    const auto table = SceneObject::Create("Table");
    for (const auto& tile : {returned, lost}) tile->Transform().SetParent(table->Transform());
    // Takes the object out from under the table, so it survives when the scene is replaced; the
    // other tile is destroyed along with the table.
    Pool("A")->Unspawn(returned);
    EXPECT_FALSE(returned->IsActive());

    Engine::Scenes::Load(*engine.Parse<Engine::SceneAsset>(R"({"objects": []})", "Next.scene"),
                         Engine::SceneMode::Replace);
    // The object is gone by now and must not enter the free list. The next Spawn gives the
    // returned tile, and the one after it a new object.
    Pool("A")->Unspawn(lost);
    EXPECT_EQ(Pool("A")->Spawn(), returned);
    EXPECT_TRUE(Pool("A")->Spawn()->IsActiveInHierarchy());
}

TEST_F(ObjectPoolManagerExtensionTest, DestroyingTakesObjectsLoaderAndTemplateAlong) {
    Create({{"A", "", "Tile", 1, false}, {"B", "", "Tile", 1, true}});
    const Base::Ref tile = Pool("A")->Spawn();
    // Moves the tile away from the pool's own object, so destroying the pool has to find it by
    // other means than its parent.
    tile->Transform().SetParent(nullptr);
    Extension::DestroyGameObjectPool(*pools, Pool("A"));
    Settle();
    EXPECT_FALSE(tile || Pool("A") || SceneObject::Find("A"));
    // One hold on the template is left, that of pool B.
    EXPECT_THAT(helper->Held(), ElementsAre("Tile"));

    Extension::Destroy();
    Settle();
    EXPECT_THAT(helper->Held(), IsEmpty());
    // The pool itself can still be found, but without its loader it has nothing to spawn from and
    // gives null.
    EXPECT_EQ(Pool("B")->Spawn(), nullptr);
}

}  // namespace
}  // namespace Tests
