#include "engine_framework/behaviour_tree/BehaviourTreeComponent.h"

#include "framework/behaviour_tree/IBehaviourTreeManager.h"

namespace EngineFramework {

void BehaviourTreeComponent::OnInit() {
    using namespace Framework::BehaviourTree;
    const auto trees = CreateModule<IBehaviourTreeManager>("BehavourTree manager is invalid.");
    if (!trees) return;
    trees->SetHelper(
        CreateHelper<IBehaviourTreeHelper>(mBehaviourTreeHelperTypeName, "Create BehaviourTreeHelper failed."));
}

}  // namespace EngineFramework
