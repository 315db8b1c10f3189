/*
 * Gives scene tests a component that records the order of its callbacks and can run test code in
 * the middle of one. Each callback passes through Note, which adds to a trace shared by all probes
 * and then runs the reaction stored under that note. ProbeTest registers the component, empties
 * the shared state and offers helpers to create probes and collect the trace.
 */
#pragma once

#include <map>

#include "base/TypeRegistry.h"
#include "platform/engine/Scene.h"
#include "support/EngineScope.h"

namespace Tests {

/// Notes each of its callbacks as "<object>.<callback>", and then does what the test has put under that note.
class Probe : public Engine::Component {
public:
    static inline Trace notes;
    static inline std::map<std::string, Base::Delegate<void(Probe&)>> reactions;

    void Note(std::string_view what) {
        notes.push_back(Base::Format("{0}.{1}", Name(), what));
        // Taken out of the map before it runs, so a reaction fires once and may store a new one
        // under the same note.
        if (auto reaction = reactions.extract(notes.back())) reaction.mapped()(*this);
    }

    int number = 0;
    Base::Ref<Probe> other;
    std::vector<Base::Ref<Engine::SceneObject>> objects;
    std::shared_ptr<Engine::TextAsset> text;

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstRun() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnMoved() override { Note("moved"); }
    void OnAppQuit() override { Note("quit"); }
    void Ping() { Note("ping"); }
    void Say(const std::string& word) { Note(word); }

    // Makes the members known by name, which is how scene files set the fields.
    BOOST_DESCRIBE_CLASS(Probe, (Engine::Component), (number, other, objects, text), (), (Ping, Say))
};

class ProbeTest : public testing::Test {
protected:
    ProbeTest() {
        Base::TypeRegistry::Add<Probe>("Tests");
        // Both are static and outlive a test, so leftovers must go.
        Probe::notes.clear();
        Probe::reactions.clear();
    }

    static Base::Ref<Probe> Add(std::string name, const Base::Ref<Probe>& parent = nullptr) {
        return Engine::SceneObject::Create(std::move(name), parent ? &parent->Transform() : nullptr)
            ->AddComponent<Probe>();
    }
    static Trace Take() { return std::exchange(Probe::notes, {}); }

    // Comes first because the engine is given its path.
    TempFolder content;
    EngineScope engine{{.contentPaths = {content.Path()}}};
};

}  // namespace Tests
