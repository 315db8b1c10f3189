#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {

/// Private to the engine: the components and routines that have work in each phase of a frame.
class Scheduler {
public:
    void Join(Component& component);
    void Leave(Component& component);
    /// Lists the routine. Its first `Step` is the caller's.
    std::shared_ptr<RunningRoutine> Start(Base::Routine routine);
    static void Step(RunningRoutine& routine);

    void RunFixedStep() { Run(Component::FixedStep, &Component::OnFixedStep); }
    void RunFrame() { Run(Component::Frame, &Component::OnFrame); }
    void RunLateFrame() { Run(Component::LateFrame, &Component::OnLateFrame); }
    void RunRoutines(bool isEndOfFrame);

private:
    // One that leaves makes a hole, so that a walk under way keeps its place.
    struct List {
        std::vector<Component*> components;
        bool hasHoles = false;
    };

    void Run(Component::Phase phase, void (Component::*callback)());
    void RunFirstRuns();
    void Unlist(Component& component, Component::Phase phase);
    void Compact(Component::Phase phase);

    std::array<List, Component::PhaseCount> mLists;
    std::vector<std::shared_ptr<RunningRoutine>> mRoutines;
};

}  // namespace Engine
