/*
 * Tests the handles that asset and scene loads return: when they complete, what they hold, and
 * what their release sets free. A released handle can be used again for a later load, so one test
 * makes sure that nothing of the earlier use remains. The fixture supplies a text, a sheet with
 * three objects inside and two scenes, and registers the sheet's decoder before a test loads
 * anything.
 */
#include "engine_framework/asset/BundleAssetHandle.h"
#include "platform/engine/Scene.h"
#include "support/AssetScope.h"

namespace Tests {
namespace {

using namespace Framework::Asset;
using Engine::TextAsset;
using Framework::Scene::LoadSceneMode;

struct Cell final : Engine::Asset {};

/// A text named "first", then cells named "first" and "second".
Engine::AssetList DecodeSheet(Engine::AssetFile& file) {
    Engine::AssetList objects{std::make_shared<TextAsset>(file.bytes), std::make_shared<Cell>(),
                              std::make_shared<Cell>()};
    objects[0]->SetName("first");
    objects[1]->SetName("first");
    objects[2]->SetName("second");
    return objects;
}

class BundleLoadHandleTest : public testing::Test, protected AssetScope {
protected:
    BundleLoadHandleTest()
        : AssetScope({{"texts/Greeting.txt", "hello"},
                      {"texts/Tiles.sheet", ""},
                      {"scenes/Hall.scene", R"({"objects": [{"name": "Table"}]})"},
                      {"scenes/Garden.scene", R"({"objects": []})"}}) {
        Engine::AssetKinds::Add(".sheet", &DecodeSheet);
    }

    std::shared_ptr<AssetHandle> LoadScene(const std::string& name, LoadSceneMode mode, bool suspend = false) {
        return assets->LoadSceneAsync(PackedContent::PackageName, name, mode, suspend);
    }
};

TEST_F(BundleLoadHandleTest, AnAssetIsSharedUntilItsLastHandleIsReleased) {
    const auto first = assets->LoadAssetAsync<TextAsset>("Greeting", 7);
    Trace trace;
    first->CompletedCallback().Add([&](AssetHandle&) { trace.push_back("untyped"); });
    first->Completed().Add([&](auto& done) { trace.push_back(done.UserData().ToString()); });
    EXPECT_FALSE(first->IsDone());
    ASSERT_TRUE(Await(first));
    // The typed listener runs first although it was added last.
    EXPECT_THAT(trace, ElementsAre("7", "untyped"));

    const auto second = assets->LoadAssetAsync<TextAsset>("texts/Greeting.txt");
    ASSERT_TRUE(second->IsDone());
    // Held weakly, so the test itself does not keep the text alive and expired can show that the
    // last release freed it.
    const std::weak_ptr text = first->AssetObject();
    EXPECT_EQ(second->AssetObject(), text.lock());
    first->Release();
    // The repeated Release must not use up the share that belongs to second.
    first->Release();
    assets->UnloadUnusedAssets(PackedContent::PackageName);
    EXPECT_EQ(second->AssetObject()->Text(), "hello");
    second->Release();
    EXPECT_TRUE(text.expired());
}

TEST_F(BundleLoadHandleTest, AReleasedLoadDoesNotReachTheNextUserOfItsHandle) {
    const auto type = Base::TypeOf<Engine::Asset>();
    const auto dropped = assets->LoadAssetAsync(type, "Greeting");
    dropped->CompletedCallback().Add([](AssetHandle&) { ADD_FAILURE(); });
    dropped->Release();

    const auto next = assets->LoadAssetAsync(type, "Hall");
    // The same object comes back, so a leftover callback would fail the test when the new load
    // completes.
    EXPECT_EQ(next, dropped);
    ASSERT_TRUE(Await(next));
    EXPECT_TRUE(next->Object().Is<Engine::SceneAsset>());
}

TEST_F(BundleLoadHandleTest, AFailedLoadCompletesWithItsError) {
    const std::vector<std::pair<std::shared_ptr<AssetHandle>, std::string>> cases{
        {assets->LoadAssetAsync<TextAsset>(PackedContent::PackageName, "Nothing"), "no asset 'Nothing'"},
        {assets->LoadAssetSync<Engine::Template>("Greeting"), "is not a Engine.Template"},
        {LoadScene("Greeting", LoadSceneMode::Single), "is not a scene"},
    };
    for (const auto& [handle, error] : cases) {
        // Await is true once a load has ended, also with an error.
        ASSERT_TRUE(Await(handle));
        EXPECT_THAT(handle->Error(), HasSubstr(error));
        EXPECT_TRUE(handle->Object().IsNull());
    }
}

TEST_F(BundleLoadHandleTest, SubObjectsAreFoundByNameAndType) {
    const auto all = assets->LoadSubAssetAsync<Engine::Asset>("Tiles");
    ASSERT_TRUE(Await(all));
    EXPECT_FALSE(all->AssetObject());
    EXPECT_EQ(all->GetSubAssetObjects<Cell>()->size(), 2u);
    EXPECT_TRUE(all->GetSubAssetObject<Cell>("second"));
    // The name leads to the text, which comes first in the sheet and is no Cell, so nothing is
    // found. Loading with type Cell, as below, leaves the text out, and the same name finds a
    // cell.
    EXPECT_FALSE(all->GetSubAssetObject<Cell>("first"));
    EXPECT_TRUE(assets->LoadSubAssetSync<Cell>("Tiles")->GetSubAssetObject<Cell>("first"));
    EXPECT_FALSE(assets->LoadSubAssetSync<Cell>("Greeting")->GetSubAssetObjects<Cell>());
    // A plain asset load gives the handle no list of sub-objects, even for a sheet.
    EXPECT_FALSE(assets->LoadAssetSync<Cell>("Tiles")->GetSubAssetObjects<Cell>());
}

TEST_F(BundleLoadHandleTest, ASuspendedSceneWaitsJustShortOfLoading) {
    const auto handle = LoadScene("Hall", LoadSceneMode::Single, true);
    ASSERT_TRUE(RunUntil([&] { return handle->Progress() >= 0.9f; }));
    engine.RunFrames(3);
    // Compared with 0.9f rather than 0.9, since the double has a slightly different value and the
    // exact comparison would fail.
    EXPECT_EQ(handle->Progress(), 0.9f);
    EXPECT_FALSE(Engine::Scenes::Find("Hall"));

    EXPECT_TRUE(handle->UnSuspend());
    ASSERT_TRUE(Await(handle));
    EXPECT_EQ(handle->Progress(), 1);
    EXPECT_EQ(handle->Object().As<Engine::Scene>(), &Engine::Scenes::Active());
    EXPECT_EQ(Engine::Scenes::Active().Roots().at(0)->Name(), "Table");
}

TEST_F(BundleLoadHandleTest, ReleasingUnloadsOnlyAnAddedScene) {
    // A mode of 5 behaves like a main scene rather than an added one, so releasing its handle
    // leaves Hall loaded.
    const auto main = LoadScene("Hall", static_cast<LoadSceneMode>(5));
    ASSERT_TRUE(Await(main));
    const auto added = LoadScene("Garden", LoadSceneMode::Addtive);
    ASSERT_TRUE(Await(added));
    EXPECT_EQ(Engine::Scenes::Loaded().size(), 2u);

    main->Release();
    added->Release();
    RunFrame();
    EXPECT_TRUE(Engine::Scenes::Find("Hall"));
    EXPECT_FALSE(Engine::Scenes::Find("Garden"));
}

}  // namespace
}  // namespace Tests
