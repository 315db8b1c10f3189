#pragma once

#include "framework/base/FrameworkModule.h"
#include "framework/flow/FlowBase.h"
#include "framework/fsm/IFsmManager.h"

namespace Framework::Flow {

/// The flow module. Its machine belongs to the module of the machines, whose shutdown ends the flows.
class FlowManager final : public FrameworkModule, public IFlowManager {
public:
    void InitFlows(const std::vector<std::shared_ptr<FlowBase>>& flows) override;
    std::shared_ptr<FlowBase> CurrentFlow() const override;
    std::shared_ptr<FlowBase> GetFlow(Base::Type flowType) const override;
    bool AddFlow(const std::shared_ptr<FlowBase>& flow) override { return Machine().AddState(flow); }

private:
    void InitDone() override;
    Fsm::IFsm<IFlowManager>& Machine() const override;

    Base::Ref<Fsm::IFsmManager> mFsmManager;
    Base::Ref<Fsm::IFsm<IFlowManager>> mFlowFsm;
};

}  // namespace Framework::Flow
