#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "base/Handle.h"
#include "base/Ref.h"
#include "platform/engine/NamedObject.h"

namespace Engine {

class SceneObject;
class Transform;

/// A routine that a component has started. It completes when the routine ends; one that is stopped never does, and
/// takes the routines that wait for it along.
class RunningRoutine final : public Base::HandleOf<RunningRoutine> {
public:
    bool IsRunning() const { return mIsRunning; }
    /// Also from inside the routine, which then ends at its next wait.
    void Stop();

private:
    friend class Scheduler;

    Base::Routine mRoutine;
    bool mIsRunning = false;
    bool mIsInStep = false;
    std::uint64_t mSteppedInFrame = 0;
    double mDueSeconds = 0;
};

/// A piece of behaviour on a scene object, which owns it; everyone else holds a `Base::Ref`. Main thread only.
///
/// Its callbacks come in this order, and what one of them throws is reported without harm to the others:
/// 1. `OnWake`, once, as soon as its object is active in the hierarchy, or earlier through `Wake`. When a tree becomes
///    active, all of its components wake, parents first, before any is enabled.
/// 2. `OnEnable`, whenever it becomes both enabled and active.
/// 3. `OnFirstRun`, once, before the first of its per-frame callbacks.
/// 4. Each frame: `OnFixedStep` as often as fixed steps are due, `OnFrame`, routines, `OnLateFrame`, then after drawing
///    the routines that wait for the frame's end. Components run in the order in which they were enabled.
/// 5. `OnDisable`, whenever it stops being enabled and active, destruction included.
/// 6. `OnDestroy`, once, if it ever woke.
///
/// Any callback may add, destroy or re-parent anything. The memory of what is destroyed lasts until the frame ends.
/// Fields in its BOOST_DESCRIBE_CLASS line are set from scene files before it wakes, and functions in that line receive
/// the messages of `SceneObject::Send`.
class Component : public NamedObject {
public:
    const std::string& Name() const final;

    /// These throw `Base::NullError` in a constructor, and once the component is destroyed.
    SceneObject& Owner() const;
    Engine::Transform& Transform() const;

    /// Wakes it now, also on an inactive object, for a component that must be ready before its object is shown. It is
    /// enabled only once the object is active. Nothing happens once it has woken, or while it is being destroyed.
    void Wake();

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return mIsRunning; }

    /// Runs the first step inside this call. The routine stops when the object is deactivated or the component is
    /// destroyed; on an inactive object it is refused with an error line.
    std::shared_ptr<RunningRoutine> StartRoutine(Base::Routine routine);
    void StopAllRoutines();

    /// At the end of this frame.
    void Destroy();
    void DestroyImmediate();

protected:
    Component() = default;

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnFirstRun() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // For every component that is awake on an active object.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    // For every component that is awake.
    /// Its object, or an ancestor, has a new parent.
    virtual void OnParentChanged() {}
    /// Its object gained or lost a child, or the children changed places.
    virtual void OnChildrenChanged() {}
    /// The local position, rotation or scale of its object changed.
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class Engine::Transform;
    friend class World;

    enum Phase { FirstRun, FixedStep, Frame, LateFrame, PhaseCount };
    static constexpr std::size_t Unlisted = static_cast<std::size_t>(-1);

    // Override these freely. They are private because these defaults take the component off the phase's list for good,
    // which is how a frame costs nothing for components without per-frame work.
    virtual void OnFixedStep() { mIsIdleIn[FixedStep] = true; }
    virtual void OnFrame() { mIsIdleIn[Frame] = true; }
    virtual void OnLateFrame() { mIsIdleIn[LateFrame] = true; }

    void WakeIfDue(bool evenInactive = false);
    void FollowState();
    void BeginDeath();
    void TellOfDeath();

    SceneObject* mOwner = nullptr;
    bool mEnabled = true;
    bool mIsAwake = false;
    bool mIsWaking = false;
    bool mIsRunning = false;
    bool mIsDying = false;
    std::array<bool, PhaseCount> mIsIdleIn{};
    std::array<std::size_t, PhaseCount> mPlaceIn{Unlisted, Unlisted, Unlisted, Unlisted};
    std::vector<std::shared_ptr<RunningRoutine>> mRoutines;
};

/// Marks a component class of which an object holds one at most, and is inherited publicly:
/// `class Clock final : public Component, public OnePerObject`. A second one is refused, by `AddComponent` and in scene
/// and template files alike.
class OnePerObject {
protected:
    OnePerObject() = default;
    ~OnePerObject() = default;
};

}  // namespace Engine
