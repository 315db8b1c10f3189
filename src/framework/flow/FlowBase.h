#pragma once

#include "framework/flow/IFlowManager.h"

namespace Framework::Flow {

/// One stage of the application. It has no per-frame step, but moves on from callbacks, events and timers. A flow that
/// switches inside `OnEnter` runs the next one's `OnEnter` before its own returns.
class FlowBase : public Fsm::FsmState<IFlowManager> {
public:
    template <class T>
    void SwitchFlow() {
        ChangeState<T>();
    }
    void SwitchFlow(Base::Type flowType) { ChangeState(flowType); }

protected:
    FlowBase() = default;

    IFlowManager& FlowManager() const { return *Fsm().Owner(); }

    // These ask the machine itself, so they work in OnInit too.

    template <class T>
    bool HasFlow() const {
        return Fsm().HasState<T>();
    }
    bool HasFlow(Base::Type flowType) const { return Fsm().HasState(flowType); }

    template <class T>
    std::shared_ptr<T> GetFlow() const {
        return Fsm().GetState<T>();
    }
    std::shared_ptr<FlowBase> GetFlow(Base::Type flowType) const {
        return std::dynamic_pointer_cast<FlowBase>(Fsm().GetState(flowType));
    }

    template <class T>
    bool AddFlow() {
        return Fsm().AddState<T>();
    }
    bool AddFlow(const std::shared_ptr<FlowBase>& flow) { return Fsm().AddState(flow); }

    template <class T>
    bool RemoveFlow() {
        return Fsm().RemoveState<T>();
    }
};

}  // namespace Framework::Flow
