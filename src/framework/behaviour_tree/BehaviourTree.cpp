/*
 * Builds a tree of nodes from a flat map of node configs and runs it through its root. `Create`
 * takes the tree from the pool, and `CreateNode` makes the nodes depth first. The root reports its
 * end through `RunningCompleteCallback`, which copies its result into the tree's status. Nodes may
 * release the tree while they run, so `Play` and `Stop` ask `use` whether it is still alive before
 * they touch it again.
 */
#include "framework/behaviour_tree/BehaviourTree.h"

#include "framework/behaviour_tree/TreeChecks.h"

namespace Framework::BehaviourTree {

std::shared_ptr<BehaviourTree> BehaviourTree::Create(int id, std::string name, const IBehaviourTreeConfig& config,
                                                     Base::Any owner, Base::Any context) {
    auto tree = ReferencePool::Acquire<BehaviourTree>();
    tree->mId = id;
    tree->mName = std::move(name);
    tree->mOwner = std::move(owner);
    tree->mContext = std::move(context);
    try {
        tree->CreateRoot(config);
    } catch (...) {
        ReferencePool::Release(std::move(tree));
        throw;
    }
    return tree;
}

bool BehaviourTree::Play() {
    // A tree from an empty config has no root and is refused here, as is one that is already
    // running.
    if (!mRootNode || mRunningStatus == RunningStatus::Running) return false;
    const Base::Lifetime use(*this);
    const auto held = use.Lock();
    const auto root = mRootNode;
    // Set before the root runs, because the root may finish, or a `Break` node may call `Stop`,
    // inside `Execute`.
    mRunningStatus = RunningStatus::Running;
    try {
        root->Reset();
        if (use.IsAlive()) root->Execute();
    } catch (...) {
        // Takes the tree out of `Running`, so that it can be played again after the error.
        if (use.IsAlive()) Stop();
        throw;
    }
    return true;
}

void BehaviourTree::Stop() {
    if (!mRootNode || mRunningStatus != RunningStatus::Running) return;
    const Base::Lifetime use(*this);
    const auto held = use.Lock();
    mRootNode->Stop();
    // Written after the root has stopped, so it replaces a result that the root may have reported
    // meanwhile.
    if (use.IsAlive()) mRunningStatus = RunningStatus::Failure;
}

void BehaviourTree::Clear() {
    mId = -1;
    mName.clear();
    mOwner = mContext = nullptr;
    mRunningStatus = RunningStatus::Initialization;
    // The field is null before the nodes are destroyed, so a call to `Play` or `Stop` from there
    // returns at once.
    if (const auto root = std::exchange(mRootNode, nullptr)) root->Destroy();
}

void BehaviourTree::CreateRoot(const IBehaviourTreeConfig& config) {
    if (config.Nodes().empty()) return;
    // Has to come before `CreateNode`, which follows child ids recursively and does not look for
    // cycles itself.
    CheckShape(config);
    mRootNode = CreateNode(config.Nodes(), config.RootId());
    mRootNode->RunningComplete().Add({this, &BehaviourTree::RunningCompleteCallback});
}

std::shared_ptr<INode> BehaviourTree::CreateNode(const IBehaviourTreeConfig::NodeMap& nodeConfigs, int id) {
    const auto& config = *nodeConfigs.at(id);
    auto node = AcquireByName<INode>(config.TypeName());
    try {
        node->Init(*this, config);
        // For a root 1 with children 2 and 3, node 1 is initialised first, then 2 with all below
        // it is built and added, then 3.
        for (const int childId : config.Childs()) node->AddNode(CreateNode(nodeConfigs, childId));
    } catch (...) {
        node->Destroy();
        throw;
    }
    return node;
}

}  // namespace Framework::BehaviourTree
