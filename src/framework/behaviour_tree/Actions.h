#pragma once

#include <string>

#include "framework/behaviour_tree/Node.h"

namespace Framework {
class ITimerManager;
}

// The framework's own leaves.
namespace Framework::BehaviourTree {

/// Logs its text at the debug level.
class LogAction : public Action<LogActionConfig> {
protected:
    void OnInit(const LogActionConfig* config) override;
    void OnExecute() override;
    Status CheckRunningStatus() override { return Status::Success; }

private:
    std::string mInfo;
};

/// Succeeds after its time, which the timer module measures.
class Wait : public Action<WaitConfig> {
protected:
    void OnInit(const WaitConfig* config) override;
    void OnEnter() override;
    void OnExit() override { ReleaseTimer(); }
    void OnStop() override { ReleaseTimer(); }
    void OnReset() override { ReleaseTimer(); }
    void OnDestroy() override { ReleaseTimer(); }
    Status CheckRunningStatus() override { return mCurrentStatus; }

private:
    void Delay();
    void ReleaseTimer();

    float mWaitTime = 0;
    Status mCurrentStatus = Status::Initialization;
    // The module that has the timer. After a restart, the id would be somebody else's in the new one.
    Base::Ref<ITimerManager> mTimerManager;
    int mTimerId = -1;
};

/// Stops its tree. The nodes above it, which are still executing, then finish by their own rules.
class Break : public Node<NodeConfig> {
protected:
    void OnEnter() override { BehaviourTree()->Stop(); }
    Status CheckRunningStatus() override { return Status::Break; }
};

}  // namespace Framework::BehaviourTree
