/*
 * Tests instantiating templates through the asset manager, at once and through handles that finish
 * later. A handle reports its instance to Completed listeners and then to coroutines awaiting its
 * Task, and both write to one trace so their order can be compared. Held lists the template once
 * per instance, so the tests also see whether it is given back when an instance dies or a request
 * fails.
 */
#include "engine_framework/asset/AssetManagerExtension.h"

#include "support/TemplateFixture.h"

namespace Tests {
namespace {

using namespace EngineFramework::AssetManagerExtension;

class AssetManagerExtensionTest : public TemplateFixture {
protected:
    // Takes the handle by value so that the suspended coroutine keeps it alive. A cancelled handle
    // leaves it suspended, and "resumed" stays out of the trace.
    Base::Task Await(std::shared_ptr<EngineFramework::ILoadGameObjectHandle> handle) {
        co_await handle->Task();
        trace.push_back("resumed");
    }

    Framework::Asset::IAssetManager& assets =
        *Framework::FrameworkManager::GetManager<Framework::Asset::IAssetManager>();
    Base::Ref<Engine::SceneObject> rack = Engine::SceneObject::Create("Rack");
    Trace trace;
};

TEST_F(AssetManagerExtensionTest, AnInstanceHoldsItsTemplateEvenIfItIsNeverActive) {
    const auto shown = Instantiate(assets, "Tile", nullptr);
    rack->SetActive(false);
    // Created below an inactive parent and not activated later, so giving the template back cannot
    // depend on the instance having been active.
    const auto hidden = Instantiate(assets, "Main", "Tile", rack->Transform(), {1, 2, 3});
    EXPECT_EQ(hidden->Transform().LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_FALSE(hidden->IsActiveInHierarchy());

    shown->DestroyImmediate();
    EXPECT_THAT(helper->Held(), ElementsAre("Tile"));
    hidden->Destroy();
    // Destroy takes effect with the frame, unlike DestroyImmediate above.
    engine.RunFrame();
    EXPECT_THAT(helper->Held(), IsEmpty());
}

TEST_F(AssetManagerExtensionTest, TheInstanceArrivesEvenWhenNobodyKeepsTheHandle) {
    InstantiateAsync(assets, "Tile", rack->Transform())->Completed().Add([&](const auto& tile) {
        trace.push_back(tile->Transform().Parent()->Name());
    });
    const auto kept = InstantiateAsync(assets, "Tile");
    Await(kept);
    helper->FinishLoads();
    EXPECT_THAT(trace, ElementsAre("Rack", "resumed"));
    // Cancelling after completion changes nothing: the instance and its hold remain.
    kept->Cancle();
    EXPECT_TRUE(kept->GameObject());
    EXPECT_THAT(helper->Held(), ElementsAre("Tile", "Tile"));
}

TEST_F(AssetManagerExtensionTest, ListenersReceiveTheInstanceBeforeItsAwaitersResume) {
    const auto handle = InstantiateAsync(assets, "Tile");
    Await(handle);
    handle->Completed().Add([&](const auto& tile) { trace.push_back(tile->Name()); });
    helper->FinishLoads();
    EXPECT_THAT(trace, ElementsAre("Tile", "resumed"));
}

TEST_F(AssetManagerExtensionTest, ASecondCancelSparesTheNextLoad) {
    const auto cancelled = InstantiateAsync(assets, "Tile", rack->Transform());
    Await(cancelled);
    cancelled->Cancle();
    const auto next = InstantiateAsync(assets, "Tile", rack->Transform());
    // The second Cancle must do nothing, even if the new request has taken over what the first one
    // freed.
    cancelled->Cancle();
    helper->FinishLoads();
    EXPECT_FALSE(cancelled->IsDone());
    EXPECT_TRUE(next->GameObject());
    EXPECT_EQ(rack->Transform().ChildCount(), 1);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(AssetManagerExtensionTest, EveryFailureGivesTheTemplateBack) {
    helper->assets["Broken"] = engine.Parse(R"({"components": [{"type": "Nothing"}]})");
    helper->assets["Text"] = std::make_shared<Engine::TextAsset>(Base::Bytes());
    // Three ways to fail: no such asset, a template with an unknown component type, and an asset
    // that is no template.
    const std::pair<const char*, const char*> cases[] = {
        {"Gone", "not found"}, {"Broken", "Nothing"}, {"Text", "another kind"}};
    for (const auto& [name, error] : cases) {
        EXPECT_THAT(ErrorOf([&] { Instantiate(assets, "Main", name); }), HasSubstr(error));
        const auto handle = InstantiateAsync(assets, "Main", name);
        helper->FinishLoads();
        EXPECT_THAT(handle->Error(), HasSubstr(error));
        EXPECT_FALSE(handle->GameObject());
    }

    const auto orphan = InstantiateAsync(assets, "Tile", rack->Transform());
    rack->DestroyImmediate();
    helper->FinishLoads();
    EXPECT_EQ(orphan->Error(), "The parent has been destroyed.");
    // Checked once at the end, so a hold left by an earlier case shows here too.
    EXPECT_THAT(helper->Held(), IsEmpty());
}

}  // namespace
}  // namespace Tests
