#pragma once

#include <memory>
#include <vector>

#include "framework/fsm/IFsm.h"

namespace Framework::Flow {

class FlowBase;

/// The stages of the application, as the states of one machine. Everything but `InitFlows` throws until that has been
/// called. Main thread only.
class IFlowManager : public virtual Base::Object {
public:
    /// Every flow gets its `OnInit`, and none is current yet.
    virtual void InitFlows(const std::vector<std::shared_ptr<FlowBase>>& flows) = 0;
    virtual std::shared_ptr<FlowBase> CurrentFlow() const = 0;

    template <class T>
    void StartFlow() {
        Machine().Start<T>();
    }
    void StartFlow(Base::Type flowType) { Machine().Start(flowType); }

    template <class T>
    bool HasFlow() const {
        return Machine().HasState<T>();
    }
    bool HasFlow(Base::Type flowType) const { return Machine().HasState(flowType); }

    template <class T>
    std::shared_ptr<T> GetFlow() const {
        return Machine().GetState<T>();
    }
    virtual std::shared_ptr<FlowBase> GetFlow(Base::Type flowType) const = 0;

    /// False when there is a flow of that class.
    template <class T>
    bool AddFlow() {
        return Machine().AddState<T>();
    }
    virtual bool AddFlow(const std::shared_ptr<FlowBase>& flow) = 0;

    /// False for the current flow.
    template <class T>
    bool RemoveFlow() {
        return Machine().RemoveState<T>();
    }

    template <class T>
    void SwitchFlow() {
        Machine().ChangeState<T>();
    }
    void SwitchFlow(Base::Type flowType) { Machine().ChangeState(flowType); }

protected:
    virtual Fsm::IFsm<IFlowManager>& Machine() const = 0;
};

}  // namespace Framework::Flow
