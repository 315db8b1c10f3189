/*
 * Checks the lookup, creation and editing helpers for object trees against one small actor. The
 * tree holds two objects named Hand, one deep under the inactive Arm and one directly below the
 * root, so the path each finder returns reveals its search order and whether it enters inactive
 * branches. Results are compared as full paths, with "(none)" for null.
 */
#include "quorvel/GameObjectHelper.h"

#include "quorvel/ActorBonesInfo.h"
#include "quorvel/RegisterTypes.h"
#include "quorvel/TransformHelper.h"
#include "support/EngineScope.h"

namespace Tests {
namespace {

using namespace Quorvel;
using namespace Quorvel::GameObjectHelper;
using Engine::Transform;

class GameObjectHelperTest : public testing::Test {
protected:
    GameObjectHelperTest() {
        // The types have to be registered before the template below can name
        // `Quorvel.ActorBonesInfo`.
        Quorvel::RegisterTypes();
        actor = EngineScope::Make(R"({"name": "Actor",
            "components": [{"type": "Quorvel.ActorBonesInfo", "BonesInfo": [{"BoneName": "grip", "BoneObj": "@Finger"}]}],
            "children": [
                {"name": "Arm", "active": false, "children": [{"name": "Hand", "children": [{"name": "Finger"}]}]},
                {"name": "Hand", "position": [1, 0, 0], "rotation": [0, 0, 90], "scale": [2, 2, 2]}]})");
    }

    static std::string Path(const Base::Ref<Engine::Component>& found) {
        return found ? TransformHelper::GetInternalPath(found->Transform(), nullptr) : "(none)";
    }
    static std::string Path(const ObjectRef& found) { return found ? Path(found->Transform()) : "(none)"; }
    template <class Found>
    static Trace Paths(const std::vector<Base::Ref<Found>>& all) {
        Trace paths;
        for (const auto& found : all) paths.push_back(Path(found));
        return paths;
    }
    // An empty path gives the actor's own transform.
    TransformRef At(std::string_view path) { return actor->Transform().Find(path); }

    EngineScope engine;
    ObjectRef actor;
};

TEST_F(GameObjectHelperTest, EachFinderHasItsOwnOrder) {
    EXPECT_EQ(FindRoot("Actor"), actor);
    // This search goes depth first and enters the inactive Arm, so the deeper Hand wins;
    // `FindTransform` below prefers the direct child.
    EXPECT_EQ(Path(GetGameObjectByName(actor, "Hand")), "Actor/Arm/Hand");
    EXPECT_EQ(Path(FindTransform(At(""), "Hand")), "Actor/Hand");
    // The direct child Hand has no Finger, so the search goes on until the whole path fits.
    EXPECT_EQ(Path(GetChildByPath(At(""), "Hand/Finger")), "Actor/Arm/Hand/Finger");
    const auto finger = At("Arm/Hand/Finger");
    // Going up from Finger, Arm is the nearest name that begins with A, so Actor is not reached.
    EXPECT_EQ(Path(SearchParentByPrefixName(finger->Owner(), "A")), "Actor/Arm");
    // The whole name must match here, so a prefix finds nothing.
    EXPECT_EQ(Path(GetGameObjectFormParentByName(finger->Owner(), "A")), "(none)");
    EXPECT_EQ(TransformHelper::GetInternalPath(finger, At("Arm")), "Hand/Finger");
    EXPECT_EQ(TransformHelper::GetInternalPath(finger, finger), "");
}

TEST_F(GameObjectHelperTest, BindPoints) {
    // With "self" the path is followed strictly from the actor, so "self:Hand:Finger" stops at the
    // direct child Hand, which has no children. Without it the tree is searched and the Hand under
    // Arm fits. A name in the bones table, such as "grip", leads to its object.
    const std::pair<const char*, const char*> cases[] = {{"self", "Actor"},
                                                         {"grip", "Actor/Arm/Hand/Finger"},
                                                         {"self:Arm:Hand", "Actor/Arm/Hand"},
                                                         {"self:Hand:Finger", "(none)"},
                                                         {"Hand:Finger", "Actor/Arm/Hand/Finger"},
                                                         {"Hand", "Actor/Arm/Hand"}};
    for (const auto& [name, path] : cases) EXPECT_EQ(Path(GetBindPoint(actor, name)), path) << name;
    EXPECT_EQ(Path(GetRootBindPoint(actor, "Hand")), "Actor/Hand");

    const auto bones = TouchComponent<ActorBonesInfo>(actor);
    // No object is called Tail, which must not disturb the others, and the existing "grip" entry
    // has to survive the refresh.
    bones->RefreshBones({"Tail", "Arm"});
    EXPECT_EQ(Path(bones->GetBindPoint("grip")), "Actor/Arm/Hand/Finger");
    EXPECT_EQ(Path(bones->GetBindPoint("Arm")), "Actor/Arm");
}

TEST_F(GameObjectHelperTest, ComponentsByName) {
    const auto root = At("");
    // With both flags on, part of a name is enough and the inactive branch is reached. Without
    // them even the full name finds nothing, and an error is logged.
    EXPECT_EQ(Path(GetComponentByName<Transform>(root, "Fin", true, true)), "Actor/Arm/Hand/Finger");
    EXPECT_EQ(Path(GetComponentByName<Transform>(root, "Finger")), "(none)");
    EXPECT_THAT(engine.TakeConsole(), ElementsAre("Error: Can not get Finger from Actor"));

    EXPECT_THAT(Paths(SearchComponentsByName<Transform>(root, "Hand")), ElementsAre("Actor/Arm/Hand", "Actor/Hand"));
    // The result may hold null entries, since only Actor carries this component, so callers must
    // check each one.
    EXPECT_THAT(Paths(GetComponentsByNames<ActorBonesInfo>(root, {"Actor", "Arm", "Hand"})),
                ElementsAre("Actor", "(none)"));
    // Actor is listed twice, so entries cannot be taken as distinct.
    EXPECT_THAT(Paths(GetComponentsByNames<Transform>(root, {"A"}, true, true, true)),
                ElementsAre("Actor", "Actor", "Actor/Arm"));
}

TEST_F(GameObjectHelperTest, TouchingMakesOnlyWhatIsMissing) {
    // Either slash separates names and empty parts are skipped. The inactive Arm is found rather
    // than made a second time.
    const auto ring = TouchChildByHierarchyPath("Actor\\Arm//Ring");
    EXPECT_EQ(Path(ring), "Actor/Arm/Ring");
    // Each path is touched in turn and the last object is returned. Hat is new, which makes three
    // children with Arm and Hand.
    EXPECT_EQ(TouchChildByHierarchyPath(Trace{"Hat", "Arm/Ring"}, actor), ring);
    EXPECT_EQ(At("Arm")->SiblingIndex(), 0);
    EXPECT_EQ(At("")->ChildCount(), 3);
    EXPECT_FALSE(TouchChildByHierarchyPath("/", actor));
}

TEST_F(GameObjectHelperTest, ChangesToATree) {
    SetLayer(actor, "UI", true);
    EXPECT_EQ(At("Hand")->Owner().Layer(), Engine::Layers::UI);
    // The inactive Arm is passed over and keeps its layer.
    EXPECT_EQ(At("Arm")->Owner().Layer(), Engine::Layers::Default);

    int visits = 0;
    // One true from the callback makes the result true but does not end the walk: all five objects
    // are visited, the root and inactive ones included.
    EXPECT_TRUE(ChangeAllChildren<Transform>(actor, [&](Transform&) { return ++visits == 1; }, true));
    EXPECT_EQ(visits, 5);

    const auto arm = At("Arm");
    TransformIdentityWithoutRotation(At("Hand"), arm);
    EXPECT_EQ(arm->LocalScale(), Engine::Vector3(1));
    EXPECT_EQ(arm->LocalPosition(), Engine::Vector3(0));
    // Hand is turned by 90 degrees, which would give a w of about 0.707, so a w near 1 shows that
    // Arm did not take on that turn.
    EXPECT_NEAR(arm->Rotation().w, 1, 1e-6);

    DestroyComponent<ActorBonesInfo>(actor);
    // Destruction waits for the frame, so the component can still be found until then.
    EXPECT_TRUE(GetComponent<ActorBonesInfo>(actor));
    engine.RunFrame();
    EXPECT_FALSE(GetComponent<ActorBonesInfo>(actor));
}

}  // namespace
}  // namespace Tests
