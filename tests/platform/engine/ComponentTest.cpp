/*
 * Follows the life of components through notes that a probe writes in each callback, such as
 * "A.wake" for the object A. Tests let frames pass and then take the notes, which empties them for
 * the next step. A reaction stored under the name of a note runs when that note is written, and
 * lets a test interfere from inside a callback. The expected lists therefore fix both the order of
 * callbacks within a frame and what happens if one of them destroys, moves or throws.
 */
#include "platform/engine/Probe.h"

namespace Tests {
namespace {

using namespace Engine;
using ComponentTest = ProbeTest;

// Takes the reference by value, so that the routine keeps its own copy while it is suspended.
Base::Routine Steps(Base::Ref<Probe> probe) {
    probe->Note("step1");
    co_yield Base::NextFrame();
    probe->Note("step2");
    co_yield Base::EndOfFrame();
    probe->Note("step3");
}

TEST_F(ComponentTest, ASceneFromAFileRunsItsCallbacksInTheDocumentedOrder) {
    content.Write("scenes/Start.scene", R"({"objects": [
        {"name": "A", "components": [{"type": "Tests.Probe"}], "children": [
            {"name": "B", "components": [{"type": "Tests.Probe"}]},
            {"name": "Off", "active": false, "components": [{"type": "Tests.Probe"}]}]}]})");
    engine.Restart();
    Scenes::LoadAtEndOfFrame("Start");
    engine.RunFrame();
    // All objects wake before the first is enabled, parents before children. The inactive child
    // gets neither callback.
    EXPECT_THAT(Take(), ElementsAre("A.wake", "B.wake", "A.enable", "B.enable"));

    const auto a = SceneObject::Find("A")->GetComponent<Probe>();
    Runtime::Stage(FrameStage::Draw).Add({a.Get(), [&] { a->Note("draw"); }});
    // Runs up to its first wait at once, so "step1" is noted before the frame begins.
    a->StartRoutine(Steps(a));
    // Only marks the object. It still gets all its callbacks of this frame and is disabled and
    // destroyed after the late ones, before drawing.
    SceneObject::Find("A/B")->Destroy();
    engine.RunFrame();
    // The routine goes on between the frame and the late callbacks, and its wait for the end of
    // the frame is over only after drawing.
    EXPECT_THAT(Take(), ElementsAre("A.step1", "A.first", "B.first", "A.fixed", "B.fixed", "A.frame", "B.frame",
                                    "A.step2", "A.late", "B.late", "B.disable", "B.destroy", "A.draw", "A.step3"));

    Application::SetPaused(true);
    engine.Restart();
    EXPECT_THAT(Take(), ElementsAre("A.pause", "A.quit", "A.disable", "A.destroy"));
    // The reference notices that its target is gone: it tests as false, and using it throws
    // instead of reaching freed memory.
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), Base::NullError);
}

TEST_F(ComponentTest, AComponentWokenOnAnInactiveObjectIsEnabledOnlyWithIt) {
    const auto object = SceneObject::Create("Off");
    object->SetActive(false);
    const auto early = object->AddComponent<Probe>();
    object->AddComponent<Probe>();
    early->Wake();
    // The second call has no effect, as a component wakes once.
    early->Wake();
    EXPECT_THAT(Take(), ElementsAre("Off.wake"));
    object->SetActive(true);
    // The second probe catches up on its waking first, and then both are enabled. When the object
    // is destroyed, both are likewise disabled before either is destroyed.
    EXPECT_THAT(Take(), ElementsAre("Off.wake", "Off.enable", "Off.enable"));
    object->DestroyImmediate();
    EXPECT_THAT(Take(), ElementsAre("Off.disable", "Off.disable", "Off.destroy", "Off.destroy"));
}

TEST_F(ComponentTest, AnyCallbackMayChangeAnything) {
    using Change = void (*)(Probe&);
    // Lambdas without captures, so that they fit into a plain array of function pointers. Together
    // with the eight callbacks they give 64 combinations.
    const Change changes[] = {
        [](Probe& probe) { probe.DestroyImmediate(); },
        [](Probe& probe) { probe.Owner().DestroyImmediate(); },
        [](Probe& probe) { probe.Transform().Parent()->Owner().DestroyImmediate(); },
        [](Probe& probe) { probe.Transform().SetParent(nullptr); },
        [](Probe& probe) { probe.Transform().Parent()->Owner().SetActive(false); },
        [](Probe& probe) { probe.Owner().AddComponent<Probe>(); },
        [](Probe&) { Add("new"); },
        [](Probe&) { Scenes::Unload(Scenes::Active()); },
    };
    for (const std::string callback : {"wake", "enable", "first", "fixed", "frame", "late", "disable", "destroy"}) {
        for (const auto& change : changes) {
            SCOPED_TRACE(Base::Format("{0}, change {1}", callback, &change - changes));
            Probe::reactions["child." + callback] = change;
            const auto parent = Add("parent");
            Add("sibling", parent);
            // Added after its sibling, so the change strikes while the parent and the sibling have
            // callbacks of their own in the same round.
            Add("child", parent);
            engine.RunFrames(2);
            // Unloading brings the "disable" and "destroy" callbacks of whatever is left. The
            // second round removes objects that a reaction added during the first.
            Scenes::Unload(Scenes::Active());
            Scenes::Unload(Scenes::Active());

            const auto notes = Take();
            const auto count = [&](std::string_view end) {
                return std::ranges::count_if(notes, [&](const auto& note) { return note.ends_with(end); });
            };
            // Whatever the change did, each waking needs its destruction and each enabling its
            // disabling, including those of objects created on the way.
            EXPECT_EQ(count(".wake"), count(".destroy"));
            EXPECT_EQ(count(".enable"), count(".disable"));
            // A reaction is removed when it runs, so an entry left here would mean that the
            // callback never came.
            EXPECT_THAT(Probe::reactions, IsEmpty());
        }
    }
}

TEST_F(ComponentTest, DestroyingAnEarlierComponentMakesNoLaterOneMissANotice) {
    const auto first = Add("a");
    first->Owner().AddComponent<Probe>();
    first->Owner().AddComponent<Probe>();
    // The first probe to be moved leaves a new reaction for the second one, which then destroys
    // the first while the notice is still going round. The third must get its notice although the
    // components before it have shifted.
    Probe::reactions["a.moved"] = [&](Probe&) {
        Probe::reactions["a.moved"] = [&](Probe&) { first->DestroyImmediate(); };
    };
    Take();
    first->Transform().SetLocalPosition({1, 0, 0});
    EXPECT_THAT(Take(), ElementsAre("a.moved", "a.moved", "a.disable", "a.destroy", "a.moved"));
}

TEST_F(ComponentTest, AThrowingComponentCostsOnlyItsOwnCallback) {
    Add("A");
    Add("B");
    Probe::reactions["A.frame"] = [](Probe&) { throw std::runtime_error("broken"); };
    // The exception has to be recorded even while the console is switched off.
    Console::SetEnabled(false);
    engine.RunFrame();
    // The other object still gets the same callback, and the throwing one goes on with its later
    // callbacks.
    EXPECT_THAT(Take(), testing::IsSupersetOf({"B.frame", "A.late"}));
    EXPECT_THAT(engine.TakeConsole(), ElementsAre("Exception: std.runtime_error: broken"));
}

TEST_F(ComponentTest, MessagesReachDescribedFunctionsOfActiveObjects) {
    auto& object = Add("A")->Owner();
    Take();
    EXPECT_TRUE(object.Send("Ping"));
    EXPECT_TRUE(object.Send("Say", "hello"));
    // The result tells whether a function took the message. An unknown name and an inactive object
    // both give false without an exception.
    EXPECT_FALSE(object.Send("Unknown"));
    object.SetActive(false);
    EXPECT_FALSE(object.Send("Ping"));
    EXPECT_THAT(Take(), ElementsAre("A.ping", "A.hello", "A.disable"));
}

TEST_F(ComponentTest, TimedWaitsFollowTheTimeScale) {
    // The lambdas capture nothing and take their arguments by value, because a routine keeps its
    // parameters but not the captures of the lambda that made it.
    const auto wait = [](Base::ScaledSeconds seconds) -> Base::Routine { co_yield seconds; };
    const auto follow = [](std::shared_ptr<RunningRoutine> other) -> Base::Routine { co_yield other; };
    const auto probe = Add("A");
    const auto first = probe->StartRoutine(wait({0.5}));
    const auto second = probe->StartRoutine(follow(first));
    Time::SetScale(0);
    // A whole second passes, but at scale 0 it adds nothing to the wait.
    engine.RunFor(1);
    Time::SetScale(2);
    // At scale 2 this makes 0.48 of the 0.5 seconds. One more frame of 0.02 brings it to 0.52, and
    // the routine that waits for the first ends in the same frame. Real time ignores the scale: 1
    // + 0.24 + 0.02 = 1.26.
    engine.RunFor(0.24);
    EXPECT_FALSE(first->IsDone());
    engine.RunFrame();
    EXPECT_TRUE(first->IsDone() && second->IsDone());
    EXPECT_NEAR(Time::Real(), 1.26, 1e-9);
}

TEST_F(ComponentTest, RoutinesStopWithTheirObjectEvenFromInside) {
    const auto probe = Add("A");
    Probe::reactions["A.step2"] = [](Probe& self) { self.Owner().SetActive(false); };
    const auto routine = probe->StartRoutine(Steps(probe));
    engine.RunFrames(2);
    EXPECT_THAT(Take(), testing::Not(testing::Contains("A.step3")));
    // A stopped routine is neither running nor done, so anyone waiting can tell that it did not
    // reach its end.
    EXPECT_FALSE(routine->IsRunning() || routine->IsDone());

    // Starting on an inactive object still returns a routine, but one that does not run, and
    // reports an error.
    EXPECT_FALSE(probe->StartRoutine(Steps(probe))->IsRunning());
    EXPECT_THAT(engine.TakeConsole(), ElementsAre(HasSubstr("inactive object 'A'")));
}

}  // namespace
}  // namespace Tests
