/*
 * Drives a component through waking, running and destruction, and ties its routines to that life.
 * Callers change flags or the owner, and `FollowState` then compares them with `mIsRunning`, joins
 * or leaves the world's scheduler and calls `OnEnable` or `OnDisable`. Destruction must begin with
 * `BeginDeath`, so that `OnDisable` comes before `OnDestroy`.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Console.h"
#include "platform/engine/World.h"

namespace Engine {

void RunningRoutine::Stop() {
    if (!std::exchange(mIsRunning, false)) return;
    // Keeps this object alive to the end, should a call below release its last other owner.
    const auto held = shared_from_this();
    EndUse();
    // A routine that is being stepped is still executing, so its frame can not be destroyed here.
    if (!mIsInStep) mRoutine = {};
    ResetCompletion();
}

const std::string& Component::Name() const {
    static const std::string none;
    return mOwner ? mOwner->Name() : none;
}

SceneObject& Component::Owner() const {
    if (!mOwner) throw Base::NullError(Base::Format("The '{0}' is on no scene object.", GetType()));
    return *mOwner;
}

Transform& Component::Transform() const {
    return Owner().Transform();
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    FollowState();
}

std::shared_ptr<RunningRoutine> Component::StartRoutine(Base::Routine routine) {
    auto running = World::Current().scheduler.Start(std::move(routine));
    // The routine is created before this test so that a refused caller still gets a handle,
    // already stopped, rather than null.
    if (!mOwner || mIsDying || !mOwner->IsActiveInHierarchy()) {
        Console::Error(Base::Format("A routine can not start on the inactive object '{0}'.", Name()));
        running->Stop();
        return running;
    }
    std::erase_if(mRoutines, [](const auto& earlier) { return !earlier->IsRunning(); });
    mRoutines.push_back(running);
    // Listed before its first step, so that a step which deactivates the object finds the routine
    // there to stop.
    Scheduler::Step(*running);
    return running;
}

void Component::StopAllRoutines() {
    // The list is emptied first, so whatever stopping sets off can not change the one being
    // walked.
    for (const auto& routine : std::exchange(mRoutines, {})) routine->Stop();
}

void Component::Destroy() {
    if (mOwner) World::Current().destructions.emplace_back(this, &Component::DestroyImmediate);
}

void Component::DestroyImmediate() {
    if (!mOwner || mIsDying) return;
    if (this == &Transform()) return Console::Error("A transform is destroyed only with its object.", this);
    BeginDeath();
    TellOfDeath();
    // Checked again, as `OnDestroy` may itself have led to the removal.
    if (mOwner) mOwner->Remove(*this);
}

void Component::Wake() {
    WakeIfDue(true);
    FollowState();
}

void Component::WakeIfDue(bool evenInactive) {
    if (mIsAwake || mIsDying || !mOwner || mOwner->mIsDying || !(evenInactive || mOwner->IsActiveInHierarchy())) return;
    // Set before the callback: `mIsAwake` prevents a second wake from inside it, and `mIsWaking`
    // holds `FollowState` back, so `OnEnable` can not run until `OnWake` is over.
    mIsAwake = mIsWaking = true;
    Base::RunReported([&] { OnWake(); });
    mIsWaking = false;
}

// Compares what should be with what is, rather than acting on a change, so that nested changes can not confuse it.
void Component::FollowState() {
    if (!mOwner || mIsWaking) return;
    const bool isActive = mOwner->IsActiveInHierarchy() && !mIsDying;
    const bool shouldRun = isActive && mIsAwake && mEnabled;
    if (std::exchange(mIsRunning, shouldRun) != shouldRun) {
        auto& scheduler = World::Current().scheduler;
        shouldRun ? scheduler.Join(*this) : scheduler.Leave(*this);
        Base::RunReported([&] { shouldRun ? OnEnable() : OnDisable(); });
    }
    // The state is read afresh because the callback may have changed it. Disabling the component
    // alone does not stop its routines.
    if (mIsDying || !mOwner || !mOwner->IsActiveInHierarchy()) StopAllRoutines();
}

void Component::BeginDeath() {
    mIsDying = true;
    FollowState();
    // Needed besides `FollowState`, which returns early while the component is waking.
    StopAllRoutines();
}

void Component::TellOfDeath() {
    if (std::exchange(mIsAwake, false)) Base::RunReported([&] { OnDestroy(); });
}

}  // namespace Engine
