/*
 * Calls the components that have work in a phase, and steps routines when their wait is over. A
 * component remembers its place in each list, so leaving needs no search; it leaves a hole that
 * Compact closes after the walk. Every phase starts with the pending first runs. Routines are
 * apart from this: Step advances one and records when it is due, and RunRoutines checks that
 * record.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/Time.h"

namespace Engine {
namespace {

// Sums of frame lengths are not exact.
constexpr double Tolerance = 1e-6;

}  // namespace

// The component must not be listed yet, since its stored places are overwritten.
void Scheduler::Join(Component& component) {
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (component.mIsIdleIn[phase]) continue;
        component.mPlaceIn[phase] = mLists[phase].components.size();
        mLists[phase].components.push_back(&component);
    }
}

void Scheduler::Leave(Component& component) {
    for (int phase = 0; phase < Component::PhaseCount; ++phase) Unlist(component, Component::Phase(phase));
}

void Scheduler::Unlist(Component& component, Component::Phase phase) {
    const auto place = std::exchange(component.mPlaceIn[phase], Component::Unlisted);
    if (place == Component::Unlisted) return;
    mLists[phase].components[place] = nullptr;
    mLists[phase].hasHoles = true;
}

// In A, hole, C the last moves from place 2 to 1. Its stored place must follow, or Unlist would
// later clear the wrong entry.
void Scheduler::Compact(Component::Phase phase) {
    auto& [components, hasHoles] = mLists[phase];
    if (!std::exchange(hasHoles, false)) return;
    std::erase(components, nullptr);
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->mPlaceIn[phase] = i;
}

void Scheduler::RunFirstRuns() {
    const auto& components = mLists[Component::FirstRun].components;
    // The size is read on every turn, so components that join during a first run get theirs in
    // this same pass.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* component = components[i]) {
            // Set before the callback, so that leaving and joining again does not bring a second
            // first run.
            component->mIsIdleIn[Component::FirstRun] = true;
            Unlist(*component, Component::FirstRun);
            Base::RunReported([&] { component->OnFirstRun(); });
        }
    }
    Compact(Component::FirstRun);
}

void Scheduler::Run(Component::Phase phase, void (Component::*callback)()) {
    RunFirstRuns();
    // Those that join meanwhile have not had their first run, and wait for the next pass.
    const auto& components = mLists[phase].components;
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (auto* component = components[i]) {
            Base::RunReported([&] { (component->*callback)(); });
            // A component that left during its callback is already unlisted, and this does
            // nothing.
            if (component->mIsIdleIn[phase]) Unlist(*component, phase);
        }
    }
    Compact(phase);
}

std::shared_ptr<RunningRoutine> Scheduler::Start(Base::Routine routine) {
    auto running = std::make_shared<RunningRoutine>();
    running->mRoutine = std::move(routine);
    running->mIsRunning = true;
    mRoutines.push_back(running);
    return running;
}

void Scheduler::RunRoutines(bool isEndOfFrame) {
    // The count is fixed, so routines started by a step wait for a later call.
    for (std::size_t i = 0, count = mRoutines.size(); i < count; ++i) {
        auto& routine = *mRoutines[i];
        if (!routine.mIsRunning) continue;
        // A wait for the end of the frame is met only in that pass, and other waits only in the
        // other, at most once a frame. The tolerance makes a routine due at 2.0 run at 1.9999995
        // instead of a frame later.
        const bool isDue = std::holds_alternative<Base::EndOfFrame>(routine.mRoutine.Current())
                               ? isEndOfFrame
                               : !isEndOfFrame && routine.mSteppedInFrame < Time::FrameCount() &&
                                     routine.mDueSeconds <= Time::Scaled() + Tolerance;
        if (isDue) Step(routine);
    }
    std::erase_if(mRoutines, [](const auto& routine) { return !routine->mIsRunning; });
}

void Scheduler::Step(RunningRoutine& routine) {
    bool goesOn = false;
    std::string error;
    routine.mIsInStep = true;
    try {
        goesOn = routine.mRoutine.MoveNext();
    } catch (...) {
        error = Base::DescribeException(std::current_exception());
        Base::ReportException(std::current_exception());
    }
    routine.mIsInStep = false;

    if (routine.mIsRunning && goesOn) {
        const auto wait = routine.mRoutine.Current();
        const auto* timed = std::get_if<Base::ScaledSeconds>(&wait);
        // Waits without seconds are due at once, so only the frame number holds them back until
        // the next frame.
        routine.mDueSeconds = Time::Scaled() + (timed ? timed->seconds : 0);
        routine.mSteppedInFrame = Time::FrameCount();
        return;
    }
    // Neither finished nor failed means that mIsRunning was cleared during the step, so the stop
    // is carried out now that the step is over. Complete comes last, when the routine is already
    // let go.
    if (!routine.mRoutine.HasFinished() && error.empty()) routine.Stop();
    routine.mIsRunning = false;
    routine.mRoutine = {};
    routine.Complete(std::move(error));
}

}  // namespace Engine
