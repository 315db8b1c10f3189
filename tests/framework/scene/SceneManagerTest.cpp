/*
 * Checks how scene loads are queued, started, suspended, finished and given up, with a fake asset
 * helper doing the loading. A request enters the manager's queue, moves on as the framework ticks,
 * and completes when the test finishes the fake's load by hand. Report() shows the manager's view,
 * the fake shows which loads reached it and which assets are held, and the scene helper notes the
 * scenes that were started.
 */
#include "framework/scene/SceneManager.h"

#include "support/FakeAssetHelper.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework::Scene;
using Framework::FrameworkManager;
using enum LoadSceneMode;

class SceneManagerTest : public testing::Test {
protected:
    struct Helper final : ISceneHelper {
        void StartScene(ISceneHandle& scene) override { started.push_back(scene.Name()); }
        void SetActiveScene(ISceneHandle&) override {}
        void Destroy() override {}

        Trace started;
    };

    SceneManagerTest() {
        // These are the names given to the fake; "Missing" is not among them, so no package is
        // found for it.
        for (const auto* name : {"A", "B", "C"}) assets->assets[name] = 1;
        scenes->SetSceneHelper(helper);
    }

    Trace Report() {
        Trace lines;
        for (const auto& info : scenes->GetAllLoadedSceneInfo()) {
            lines.push_back(Base::Format("{0} {1}", info.SceneName(), info.Status()));
        }
        return lines;
    }

    FrameworkScope framework;
    std::shared_ptr<FakeAssetHelper> assets = FakeAssetHelper::Install();
    std::shared_ptr<ISceneManager> scenes = FrameworkManager::CreateManager<ISceneManager>();
    std::shared_ptr<Helper> helper = std::make_shared<Helper>();
};

TEST_F(SceneManagerTest, EachFormOfTheLoadMeansWhatItSays) {
    const auto describe = [](const ISceneManager::Handle& scene) {
        return Base::Format("{0} {1} {2} {3}", scene->PackageName(), scene->IsMainScene(), scene->SuppendedLoad(),
                            scene->UserData());
    };
    EXPECT_EQ(describe(scenes->LoadSceneAsync("P", "A", "text")), "P True False text");
    EXPECT_EQ(describe(scenes->LoadSceneAsync("P", "A", true, 7)), "P True True 7");
    EXPECT_EQ(describe(scenes->LoadSceneAsync("P", "A", Addtive, "text")), "P False False text");
    // Mode 5 counts as an additional scene, not as a main one. A bool after the mode is the
    // suspend flag and not user data, so the user data stays empty.
    EXPECT_EQ(describe(scenes->LoadSceneAsync("P", "A", LoadSceneMode{5}, true)), "P False True ");
    // Without a package name the scene is looked up and found in "Main". The int is taken as user
    // data, whereas the bool in the next call is taken as the suspend flag.
    EXPECT_EQ(describe(scenes->LoadSceneAsync("A", 7)), "Main True False 7");
    EXPECT_EQ(describe(scenes->LoadSceneAsync("A", false, "text")), "Main True False text");
    EXPECT_EQ(describe(scenes->LoadSceneAsync("A", Addtive, 1)), "Main False False 1");
    // An unknown scene gives null and a log line instead of an exception.
    EXPECT_EQ(scenes->LoadSceneAsync("Missing", nullptr), nullptr);
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Error: Load scene 'Missing' failed error: package name is invalid."));
}

TEST_F(SceneManagerTest, AMainSceneReleasesTheStartedOnesAndFailsWhatItOvertakes) {
    const auto loading = scenes->LoadSceneAsync("C", Addtive);
    // After this tick the first C has started, while A is still queued when the main scene B
    // arrives. The second C is requested after B and so is not affected by it.
    framework.Tick();
    const auto dropped = scenes->LoadSceneAsync("A", Addtive);
    scenes->LoadSceneAsync("B");
    scenes->LoadSceneAsync("C", Addtive);
    const auto awaited = loading->Task();

    framework.Tick();
    // The started C is being unloaded, and A is still listed although it will fail. The task
    // awaited on C is already completed, so nobody waits for a scene that is going away.
    EXPECT_THAT(Report(), ElementsAre("C UnLoading", "C Loading", "B Loading", "A Loading"));
    EXPECT_TRUE(awaited.IsCompleted());
    framework.Tick();
    // The old C has been given back and nothing new is held yet. A is missing from the calls below
    // because it was dropped before its load began.
    EXPECT_THAT(assets->Held(), IsEmpty());
    framework.Tick();
    EXPECT_THAT(assets->calls, ElementsAre("LoadScene C Addtive", "LoadScene B Single", "LoadScene C Addtive"));
    EXPECT_THAT(dropped->Error(), HasSubstr("a later main scene"));

    EXPECT_FALSE(scenes->IsLoaded("B"));
    assets->FinishLoads();
    EXPECT_TRUE(scenes->IsLoaded("B"));
    EXPECT_THAT(helper->started, ElementsAre("B", "C"));
}

TEST_F(SceneManagerTest, ASuspendedLoadThatIsGivenBackHoldsTheQueueUntilItCanResume) {
    const auto suspended = scenes->LoadSceneAsync("A", true);
    // Given back before the first tick, so it no longer shows up in the report below.
    scenes->LoadSceneAsync("C", Addtive)->Release();
    framework.Tick();
    framework.Tick();
    // The load of A has not come far enough to resume, so the call is refused with a log line.
    scenes->UnSuspend("A");
    EXPECT_THAT(framework.TakeLog(), ElementsAre(HasSubstr("can't unsupend")));
    suspended->Release();
    // A second release of the same handle changes nothing.
    suspended->Release();
    scenes->LoadSceneAsync("B", Addtive);
    framework.Tick();
    framework.Tick();
    EXPECT_THAT(Report(), ElementsAre("A UnLoading", "B Loading"));

    // At 0.9 the suspended load can resume. A is then given back, and B, which had to wait behind
    // it, becomes the asset held.
    assets->loads.front()->progress = 0.9f;
    framework.Tick();
    framework.Tick();
    EXPECT_THAT(assets->Held(), ElementsAre("B"));
}

TEST_F(SceneManagerTest, ListenersRunBeforeTheHelperAndNotAfterShutdown) {
    for (const auto* name : {"A", "B"}) {
        scenes->LoadSceneAsync(name, Addtive)->Completed().Add([&](auto&) { helper->started.push_back("listener"); });
    }
    framework.Tick();
    // Finishes A alone. B's load ends after the shutdown, and neither its listener nor the helper
    // hears of it.
    assets->loads.front()->Finish();
    FrameworkManager::Shutdown();
    assets->FinishLoads();
    EXPECT_THAT(helper->started, ElementsAre("listener", "A"));
    EXPECT_EQ(ErrorOf([&] { scenes->LoadSceneAsync("A"); }), "AssetManager is undefined.");
}

}  // namespace
}  // namespace Tests
