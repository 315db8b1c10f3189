/*
 * Drives the asset manager against a fake helper that holds asynchronous loads back until a test
 * finishes them. Tests register listeners, release handles or shut the framework down in between,
 * then compare the trace, the handle's state and what the helper still holds. The fixture supplies
 * one known asset, "tile", which is a Picture.
 */
#include "support/FakeAssetHelper.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework;
using namespace Framework::Asset;

struct Picture : Base::Object {};
struct Sound : Base::Object {};

class AssetManagerTest : public testing::Test {
protected:
    // The members below are initialised before this body runs, so helper and tile already exist
    // here.
    AssetManagerTest() { helper->assets["tile"] = tile; }

    // Declared first so that it is set up before the helper and manager and torn down after them.
    FrameworkScope framework;
    std::shared_ptr<FakeAssetHelper> helper = FakeAssetHelper::Install();
    std::shared_ptr<IAssetManager> assets = FrameworkManager::GetManager<IAssetManager>();
    std::shared_ptr<Picture> tile = std::make_shared<Picture>();
    Trace trace;
};

TEST_F(AssetManagerTest, TypedListenersRunFirstEvenWhenNobodyKeepsTheHandle) {
    {
        const auto handle = assets->LoadAssetAsync<Picture>("tile", 7);
        handle->CompletedCallback().Add([&](AssetHandle& done) {
            trace.push_back("untyped " + done.UserData().ToString());
            // The second release of the same handle must do no harm, and the helper must end up
            // holding nothing.
            done.Release();
            done.Release();
        });
        handle->Completed().Add([&](IAssetHandle<Picture>& done) {
            trace.push_back("typed " + done.PackageName());
            EXPECT_EQ(done.AssetObject(), tile);
        });
    }
    // The local handle is gone by now, so the manager itself has to keep the pending load alive.
    // The typed listener is logged first although it was added second.
    helper->FinishLoads();
    EXPECT_THAT(trace, ElementsAre("typed Main", "untyped 7"));
    EXPECT_THAT(helper->Held(), IsEmpty());
}

TEST_F(AssetManagerTest, TwoTextsAreAPackageAndAnAsset) {
    // A string as second argument makes the first one the package. User data that is itself text
    // must therefore be wrapped in an Any, as "note" is below.
    const auto named = assets->LoadAssetAsync<Picture>("Other", std::string("tile"));
    EXPECT_EQ(named->PackageName(), "Other");
    EXPECT_TRUE(named->UserData().IsNull());
    EXPECT_EQ(assets->LoadSubAssetAsync<Picture>("tile", Base::Any("note"))->UserData(), Base::Any("note"));
    EXPECT_EQ(assets->LoadAssetAsync(Base::TypeOf<Picture>(), "tile", nullptr)->PackageName(), "Main");
}

TEST_F(AssetManagerTest, ResultsOfAnotherTypeReadAsNull) {
    EXPECT_EQ(assets->LoadAssetSync<Sound>("tile")->AssetObject(), nullptr);
    const auto sheet = assets->LoadSubAssetSync<Picture>("tile");
    EXPECT_EQ(sheet->GetSubAssetObject<Picture>("tile"), tile);
    // A successful load without matching objects gives an empty list, whereas the failed load
    // below gives no list at all.
    EXPECT_THAT(sheet->GetSubAssetObjects<Sound>().value(), IsEmpty());

    const auto missing = assets->LoadSubAssetSync<Picture>("Main", "gone");
    EXPECT_EQ(missing->Error(), "not found");
    EXPECT_FALSE(missing->GetSubAssetObjects<Picture>());
}

TEST_F(AssetManagerTest, AHandleReleasedEarlyDoesNotCompleteItsNextUse) {
    const auto first = assets->LoadAssetAsync<Picture>("tile");
    first->Completed().Add([&](auto&) { trace.push_back("stale"); });
    assets->UnLoadAsset(first);
    // The released handle is reused at once, so both variables name one object with two loads
    // behind it. Finishing the first load must neither complete the second use nor call the stale
    // listener.
    const auto second = assets->LoadAssetAsync<Picture>("tile");
    ASSERT_EQ(second, first);
    helper->loads[0]->Finish();
    EXPECT_FALSE(second->IsDone());
    helper->loads[1]->Finish();
    EXPECT_TRUE(second->IsDone());
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(AssetManagerTest, MissingHelpersAndPackagesAreNamed) {
    assets->DownloadPackage("Main");
    assets->DownloadPackage({"base", "voice"}, "Main");
    const auto handle = assets->LoadAssetSync<Picture>("tile");
    FrameworkManager::Shutdown();
    EXPECT_THAT(helper->calls, ElementsAre("DownloadPackage Main all", "DownloadPackage Main 2", "Destroy"));

    assets->UnLoadAsset(nullptr);
    // A handle obtained before the shutdown can still be given back after it.
    assets->UnLoadAsset(handle);
    EXPECT_THAT(helper->Held(), IsEmpty());
    // An asset that was never loaded already fails at its package, while "tile" gets as far as the
    // helper check.
    EXPECT_EQ(ErrorOf([&] { assets->LoadAssetSync<Picture>("gone"); }), "AssetPackage is invalid.");
    EXPECT_EQ(ErrorOf([&] { assets->LoadAssetSync<Picture>("tile"); }), "AssetHelper is invalid.");
    EXPECT_EQ(ErrorOf([&] { assets->Init(nullptr, nullptr, PlayMode::HostPlayMode, ""); }), "AssetHelper is invalid.");
    // The refused Init must leave the play mode as it was.
    EXPECT_EQ(assets->PlayMode(), PlayMode::OfflinePlayMode);
    EXPECT_EQ(ErrorOf([&] { assets->GetPackageName("tile"); }), "PackageHelper is invalid.");
}

}  // namespace
}  // namespace Tests
