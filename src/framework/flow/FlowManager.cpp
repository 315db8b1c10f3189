#include "framework/flow/FlowManager.h"

#include "framework/base/FrameworkManager.h"

namespace Framework::Flow {

void FlowManager::InitDone() {
    mFsmManager = FrameworkManager::GetManager<Fsm::IFsmManager>();
}

void FlowManager::InitFlows(const std::vector<std::shared_ptr<FlowBase>>& flows) {
    if (!mFsmManager) throw FrameworkException("FSM manager is invalid.");
    mFlowFsm = mFsmManager->CreateFsm<IFlowManager>("", this, {flows.begin(), flows.end()});
}

std::shared_ptr<FlowBase> FlowManager::CurrentFlow() const {
    return std::dynamic_pointer_cast<FlowBase>(Machine().CurrentState());
}

std::shared_ptr<FlowBase> FlowManager::GetFlow(Base::Type flowType) const {
    return std::dynamic_pointer_cast<FlowBase>(Machine().GetState(flowType));
}

Fsm::IFsm<IFlowManager>& FlowManager::Machine() const {
    if (!mFlowFsm) throw FrameworkException("You must initialize flow first.");
    return *mFlowFsm;
}

}  // namespace Framework::Flow
