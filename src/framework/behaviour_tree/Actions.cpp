/*
 * Implements leaves that log a text or wait for a time. `Wait` suspends itself on entering and
 * starts a timer, whose callback `Delay` sets the result and resumes the node.
 */
#include "framework/behaviour_tree/Actions.h"

#include "framework/base/FrameworkManager.h"
#include "framework/log/Log.h"
#include "framework/timer/ITimerManager.h"

namespace Framework::BehaviourTree {
namespace {

template <class Record>
const Record& Require(const Record* config, const INode& node) {
    // Turns a missing config into a format error that names the node, so the callers can use the
    // reference unchecked.
    if (config) return *config;
    throw Base::FormatError(
        Base::Format("The node {0} of the tree config needs a {1}.", node.Id(), Base::TypeOf<Record>().Name()));
}

}  // namespace

void LogAction::OnInit(const LogActionConfig* config) {
    mInfo = Require(config, *this).Info();
}

void LogAction::OnExecute() {
    Log::Debug(mInfo);
}

void Wait::OnInit(const WaitConfig* config) {
    mWaitTime = Require(config, *this).WaitTime();
}

void Wait::OnEnter() {
    // A timer left from an earlier run would end the new wait too soon.
    ReleaseTimer();
    mCurrentStatus = Status::Suspended;
    mTimerManager = *ModuleRef<ITimerManager>();
    mTimerId = mTimerManager->CreateTimeout({this, &Wait::Delay}, mWaitTime);
}

void Wait::Delay() {
    mCurrentStatus = Status::Success;
    UnSuspended();
}

void Wait::ReleaseTimer() {
    // Emptying the field first makes repeated calls harmless; exit, stop, reset and destroy all
    // come here.
    if (const auto timers = std::exchange(mTimerManager, nullptr)) timers->RemoveTimer(mTimerId);
}

}  // namespace Framework::BehaviourTree
