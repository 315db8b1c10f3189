/*
 * Tests a component that lists objects and components of a scene. The entries are taken in order
 * by a binder, looked up by name, and sorted. Each test gets a fresh scene, in which the view
 * refers to a, B and components of B.
 */
#include "visual/component_collector/RuntimeComponents.h"

#include "platform/canvas/Image.h"
#include "support/CanvasScope.h"
#include "visual/RegisterTypes.h"
#include "visual/component_collector/CustomPrefab.h"

namespace Tests {
namespace {

using RuntimeCollector::RuntimeComponents;

struct RuntimeComponentsTest : testing::Test, CanvasScope {
    RuntimeComponentsTest() {
        Visual::RegisterTypes();
        view = Make(R"({"id": "view", "components": [{"type": "RuntimeCollector.RuntimeComponents",
                "m_objects": ["@a", "@B:Engine.RectTransform", "@B:Engine.Image"],
                "list": [{"component": "@view"}, {"component": "@B", "dropdownName": "SceneObject"},
                         {"component": "@B:Engine.Image", "dropdownName": "Image"}, {"component": "@a"}]}],
            "children": [{"name": "Root", "children": [{"name": "a"},
                {"name": "B", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}]}]}]})")
                   ->GetComponent<RuntimeComponents>();
    }

    Base::Ref<RuntimeComponents> view;
};

TEST_F(RuntimeComponentsTest, ABinderTakesTheEntriesThatFitItsFields) {
    // The binder still gets the first entry after this call.
    view->CurrentObject();
    Ravelund::CustomPrefab binder;
    binder.InitView(view->Owner());
    EXPECT_EQ(binder.m_Image_SceneObject->Name(), "a");
    EXPECT_EQ(binder.m_Image1_RectTransform->Name(), "B");
    // The third entry is an Image, which does not fit a CanvasRenderer, and there is no fourth.
    EXPECT_FALSE(binder.m_Image2_CanvasRenderer);
    EXPECT_FALSE(binder.m_Image3_SceneObject);
    EXPECT_FALSE(view->CurrentObject());
}

TEST_F(RuntimeComponentsTest, FindsByNameAndExactClassPastDestroyedEntries) {
    Engine::SceneObject::Find("a")->DestroyImmediate();
    Base::Ref<Engine::Image> image;
    EXPECT_TRUE(view->TryGetComponentByName("B", image));
    // An Image is a Graphic, but not exactly that class. The reference starts filled, so the last
    // check shows that a miss clears it.
    Base::Ref<Engine::Graphic> graphic = image;
    EXPECT_FALSE(view->TryGetComponentByName("B", graphic));
    EXPECT_FALSE(graphic);
}

TEST_F(RuntimeComponentsTest, SortsByPathThenLabelWithEmptyPathsLast) {
    view->Sort();
    Trace order;
    for (const auto& item : view->list) order.push_back(item.InternalPath + ":" + item.dropdownName);
    // Plain character order would put B before a, so case does not decide here. The last entry is
    // the view itself, a root, whose path is empty.
    EXPECT_THAT(order, ElementsAre("Root/a:SceneObject", "Root/B:Image", "Root/B:SceneObject", ":SceneObject"));
}

}  // namespace
}  // namespace Tests
