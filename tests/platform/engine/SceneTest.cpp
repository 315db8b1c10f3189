/*
 * Covers how scene objects are placed, copied, loaded and replaced, with probes recording which
 * callbacks run. Small JSON descriptions are turned into live objects or scenes, and the tests
 * then check references, the callback trace or the text of the error. Tests that write asset files
 * restart the engine before they load them.
 */
#include <glm/geometric.hpp>

#include "platform/engine/Probe.h"

namespace Tests {
namespace {

using namespace Engine;
using SceneTest = ProbeTest;

// OnePerObject limits an object to one component of this class; Probe lacks it and can be added
// twice.
struct Clock final : Component, OnePerObject {
    BOOST_DESCRIBE_CLASS(Clock, (Component), (), (), ())
};

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndRefusesCycles) {
    const auto parent = EngineScope::Make(R"({"name": "P", "position": [10, 0, 0], "rotation": [0, 0, 90],
        "scale": [2, 2, 2], "children": [{"name": "a"}, {"name": "b"}]})");
    auto& moved = EngineScope::Make(R"({"name": "c", "position": [10, 4, 0]})")->Transform();
    moved.SetParent(parent->Transform());
    // The offset from the parent is (0, 4, 0); turning it back by 90 degrees gives (4, 0, 0), and
    // halving that for the parent's scale gives (2, 0, 0).
    EXPECT_LT(glm::distance(moved.LocalPosition(), {2, 0, 0}), 1e-5);
    EXPECT_EQ(moved.LocalScale(), Vector3(0.5));
    // The turn and scale of parent and child cancel out, so one unit along x still leads from 10
    // to 11 in the world.
    EXPECT_LT(glm::distance(moved.PointToWorld({1, 0, 0}), {11, 4, 0}), 1e-5);
    parent->Transform().SetPosition({0, 0, 0});
    EXPECT_LT(glm::distance(moved.Position(), {0, 4, 0}), 1e-5);

    // The order becomes c, a, b, which moves b from 1 to 2.
    moved.SetSiblingIndex(0);
    EXPECT_EQ(parent->Transform().Find("b")->SiblingIndex(), 2);
    EXPECT_THROW(parent->Transform().SetParent(moved), std::invalid_argument);
    EXPECT_THROW(moved.SetParent(moved), std::invalid_argument);
}

TEST_F(SceneTest, ReferencesPointIntoEachCopy) {
    content.Write("texts/Rules.txt", "tsumo");
    engine.Restart();
    const auto stored = EngineScope::Parse(R"({"name": "Root", "components": [
        {"type": "Tests.Probe", "number": 7, "other": "@leaf", "objects": ["@Root"], "text": "asset:Rules"}],
        "children": [{"name": "Leaf", "id": "leaf", "components": [{"type": "Tests.Probe", "enabled": false}]}]})");
    const auto outsider = Add("outsider");
    const auto first = Instantiate(*stored);
    // Lies outside the copied tree, so a copy must keep pointing at this very object.
    first->GetComponent<Probe>()->objects.emplace_back(outsider->Owner());

    // A copy of the stored form and a copy of a live object follow the same rule: a reference
    // within the tree leads to the copy's own object.
    for (const auto& copy : {Instantiate(*stored), Instantiate(*first)}) {
        const auto probe = copy->GetComponent<Probe>();
        EXPECT_EQ(probe->number, 7);
        EXPECT_EQ(probe->text->Text(), "tsumo");
        EXPECT_EQ(probe->objects.at(0), copy);
        EXPECT_EQ(&probe->other->Transform(), &copy->Transform().Child(0));
        EXPECT_FALSE(probe->other->Enabled());
    }
    EXPECT_EQ(Instantiate(*first)->GetComponent<Probe>()->objects.at(1).Get(), &outsider->Owner());
}

TEST_F(SceneTest, ABrokenFileNamesThePlaceAndLeavesTheLoadedSceneAlone) {
    const auto survivor = Add("survivor");
    // Drops the survivor's own notes, so the trace checked at the end belongs to the failing loads
    // alone.
    Take();
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": [{"type": "Tests.Nope"}])", "object 'A/B', field 'type': there is no component 'Tests.Nope'"},
        {R"("components": [{"type": "Tests.Probe", "number": "1"}])",
         "object 'A/B', component 'Tests.Probe', field 'number': expected a number, found a text"},
        {R"("components": [{"type": "Tests.Probe", "numbr": 1}])", "field 'numbr': there is no such field"},
        {R"("components": [{"type": "Tests.Probe", "other": "@C"}])", "field 'other': no object is called 'C'"},
        {R"("components": [{"type": "Tests.Probe", "text": "asset:Gone"}])", "There is no asset 'Gone'"},
        {R"("position": [1, 2])", "object 'A/B', field 'position': expected a list of 3 numbers"},
        {R"("position": )", "Invalid JSON at line 2"},
    };
    for (const auto& [members, expected] : cases) {
        const auto text = std::string(R"({"objects": [{"name": "A", "components": [{"type": "Tests.Probe"}],
            "children": [{"name": "B", )") +
                          members + "}]}]}";
        const auto error = ErrorOf<Base::FormatError>(
            [&] { Scenes::Load(*EngineScope::Parse<SceneAsset>(text, "Bad.scene"), SceneMode::Replace); });
        EXPECT_THAT(error, testing::AllOf(testing::StartsWith("Bad.scene: "), HasSubstr(expected)));
    }
    EXPECT_TRUE(survivor);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SceneTest, ReplacingDestroysEverySceneButNotWhatIsKept) {
    const auto asset = EngineScope::Parse<SceneAsset>(
        R"({"objects": [{"name": "N", "components": [{"type": "Tests.Probe"}]}]})", "Table.scene");
    const auto kept = Add("kept", Add("root"));
    kept->Owner().KeepAcrossScenes();
    const auto added = Scenes::Load(*asset, SceneMode::Add);
    EXPECT_NE(&Scenes::Active(), added.Get());
    Take();

    const auto replacing = Scenes::Load(*asset, SceneMode::Replace);
    // The old N goes before the new one wakes. Neither kept nor root appears, so keeping a child
    // spares its parent as well.
    EXPECT_THAT(Take(), ElementsAre("N.disable", "N.destroy", "N.wake", "N.enable"));
    EXPECT_FALSE(added);
    EXPECT_EQ(Scenes::Find("Table"), replacing);
    EXPECT_EQ(Add("new")->Owner().Scene(), replacing);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AnObjectHoldsOneComponentOfAClassThatSaysSo) {
    Base::TypeRegistry::Add<Clock>("Tests");
    auto& object = Add("table")->Owner();
    object.AddComponent<Clock>();
    object.AddComponent<Probe>();
    EXPECT_EQ(ErrorOf<std::invalid_argument>([&] { object.AddComponent(Base::TypeOf<Clock>()); }),
              "The object 'table' has a 'Tests.Clock' already, and can hold only one.");
    EXPECT_THAT(object.GetComponents<Clock>(), testing::SizeIs(1));
    EXPECT_THAT(object.GetComponents<Probe>(), testing::SizeIs(2));
    EXPECT_THAT(Instantiate(object)->GetComponents<Clock>(), testing::SizeIs(1));

    const auto error = ErrorOf<Base::FormatError>([] {
        EngineScope::Make(R"({"name": "T", "components": [{"type": "Tests.Clock"}, {"type": "Tests.Clock"}]})");
    });
    EXPECT_THAT(error, HasSubstr("object 'T', field 'type': The object 'T' has a 'Tests.Clock' already"));
}

TEST_F(SceneTest, AnAssetThatRefersToItselfIsAnError) {
    // A needs B to be read and B needs A, a circle that has to be noticed instead of followed for
    // ever.
    content.Write("A.template", R"({"name": "asset:B"})");
    content.Write("B.template", R"({"name": "asset:A"})");
    engine.Restart();
    EXPECT_THAT(ErrorOf([] { Resources::Load<Template>("A"); }), HasSubstr("refers to itself"));
    // A missing asset asked for by code gives null, whereas a missing one named in a scene file is
    // an error.
    EXPECT_EQ(Resources::Load<Template>("C"), nullptr);
}

}  // namespace
}  // namespace Tests
