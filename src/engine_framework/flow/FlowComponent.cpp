#include "engine_framework/flow/FlowComponent.h"

#include "framework/flow/FlowBase.h"

namespace EngineFramework {

using Framework::Flow::FlowBase;
using Framework::Flow::IFlowManager;

void FlowComponent::OnInit() {
    CreateModule<IFlowManager>("Flow manager is invalid.");
}

void FlowComponent::OnFirstRun() {
    if (mFlowTypeNames.empty()) return;
    std::vector<std::shared_ptr<FlowBase>> flows;
    for (const auto& name : mFlowTypeNames) flows.push_back(CreateHelper<FlowBase>(name));
    const Framework::ModuleRef<IFlowManager> flowManager;
    flowManager->InitFlows(flows);
    flowManager->StartFlow(Framework::Utility::Assembly::GetType(mStartFlowTypeName));
}

}  // namespace EngineFramework
