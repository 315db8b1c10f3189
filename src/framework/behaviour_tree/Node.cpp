/*
 * Takes a node through its run: `Execute` enters it, calls its hook and lets `Conclude` take the
 * verdict, and `UnSuspended` picks up after a wait and hands the resumption on to the parent.
 * Hooks and listeners may destroy the node in the middle of this. The methods that call them
 * therefore hold a reference to the node, and check that it is still in use before they touch it
 * again.
 */
#include "framework/behaviour_tree/Node.h"

#include <algorithm>

#include "framework/reference_pool/ReferencePool.h"

namespace Framework::BehaviourTree {

void NodeBase::Init(IBehaviourTree& behaviourTree, const INodeConfig& config) {
    mRunningStatus = Status::Initialization;
    mReferenced = mEnable = true;
    mBehaviourTree = behaviourTree;
    mId = config.Id();
}

void NodeBase::AddNode(std::shared_ptr<INode> node) {
    if (!node || !mReferenced) return;
    // A node without a parent is nobody's child, which spares building a tree the search.
    if (node->Parent() && std::ranges::count(mChilds, node)) return;
    node->SetParent(this);
    mChilds.push_back(std::move(node));
}

void NodeBase::RemoveNode(std::shared_ptr<INode> node) {
    if (std::erase(mChilds, node)) node->Destroy();
}

void NodeBase::RemoveAllNode() {
    // The list is emptied first, so a hook that changes the children meanwhile does not disturb
    // this loop.
    for (const auto& child : std::exchange(mChilds, {})) child->Destroy();
}

void NodeBase::Enter() {
    mRunningStatus = Status::Running;
    OnEnter();
}

void NodeBase::Execute() {
    if (!mReferenced || mRunningStatus == Status::Break) return;
    // Neither `OnEnter` nor `OnExit` runs here, and the `RunningComplete` listeners are not
    // called.
    if (!mEnable) return SetRunningStatus(Status::Success);
    const Base::Lifetime use(*this);
    const auto held = use.Lock();
    NodeBase::Enter();
    if (use.IsAlive()) OnExecute();
    if (use.IsAlive()) Conclude();
}

void NodeBase::Exit() {
    const Base::Lifetime use(*this);
    const auto held = use.Lock();
    OnExit();
    if (use.IsAlive()) mRunningComplete();
}

void NodeBase::UnSuspended() {
    if (!mReferenced || mRunningStatus != Status::Suspended) return;
    const Base::Lifetime use(*this);
    const auto held = use.Lock();
    try {
        if (!mEnable) {
            mRunningStatus = Status::Success;
        } else if (!Conclude()) {
            // The children's new statuses did not settle it, so there is more to run: a
            // `SerialNode` whose first child has just ended starts its second one here.
            OnExecute();
            if (use.IsAlive()) Conclude();
        }
    } catch (...) {
        if (use.IsAlive() && mBehaviourTree) mBehaviourTree->Stop();
        throw;
    }
    // This stands outside the `try`, so an exception from the parent is handled in the parent's
    // own call, and the tree is not stopped again at each level below.
    if (use.IsAlive() && IsFinished(mRunningStatus) && mParent) mParent->UnSuspended();
}

void NodeBase::Stop() {
    Spread(Status::Break, &INode::Stop, &NodeBase::OnStop);
}

void NodeBase::Reset() {
    Spread(Status::Initialization, &INode::Reset, &NodeBase::OnReset);
}

void NodeBase::Destroy() {
    // Clearing the flag first makes a nested or second call return at once, and lets `AddNode`
    // refuse new children during the teardown.
    if (!std::exchange(mReferenced, false)) return;
    auto self = Base::Share(*this);
    NodeBase::RemoveAllNode();
    mEnable = false;
    mParent = nullptr;
    mId = -1;
    mBehaviourTree = nullptr;
    Base::RunReported([&] { OnDestroy(); });
    mRunningComplete.Clear();
    ReferencePool::Release(std::move(self));
}

bool NodeBase::Conclude() {
    // The status is set before `Exit`, so the listeners already see the final one.
    mRunningStatus = CheckRunningStatus();
    if (!IsFinished(mRunningStatus)) return false;
    NodeBase::Exit();
    return true;
}

void NodeBase::Spread(Status status, void (INode::*operation)(), void (NodeBase::*hook)()) {
    const auto held = weak_from_this().lock();
    // Set before the children are visited, so after a stop this node can be neither executed nor
    // resumed from a child's hook.
    mRunningStatus = status;
    VisitChilds([&](INode& child) {
        (child.*operation)();
        return true;
    });
    if (mReferenced) (this->*hook)();
}

}  // namespace Framework::BehaviourTree
