#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Enum.h"
#include "base/Multicast.h"
#include "framework/behaviour_tree/IBehaviourTree.h"
#include "framework/behaviour_tree/NodeConfig.h"

namespace Framework::BehaviourTree {

enum class RunningStatus : std::int32_t { Initialization, Running, Suspended, Success, Failure, Break };
BOOST_DESCRIBE_ENUM(RunningStatus, Initialization, Running, Suspended, Success, Failure, Break)

constexpr bool IsFinished(RunningStatus status) {
    return status == RunningStatus::Success || status == RunningStatus::Failure;
}

/// A node of a behaviour tree. Its parent or its tree owns it, and `Destroy` gives it back to the pool.
class INode : public IReference {
public:
    /// Inside a node, the property `RunningStatus()` hides the type's own name.
    using Status = Framework::BehaviourTree::RunningStatus;

    /// -1 while the node is not in use.
    virtual int Id() const = 0;
    virtual const Base::Ref<IBehaviourTree>& BehaviourTree() const = 0;
    virtual const Base::Ref<INode>& Parent() const = 0;
    virtual void SetParent(Base::Ref<INode> parent) = 0;
    virtual const std::vector<std::shared_ptr<INode>>& Childs() const = 0;
    /// A disabled node succeeds without running.
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual Status RunningStatus() const = 0;
    virtual void SetRunningStatus(Status status) = 0;
    virtual Base::Multicast<void()>& RunningComplete() = 0;

    /// Before the children exist. The config is only lent, so the node copies what it needs.
    virtual void Init(IBehaviourTree& behaviourTree, const INodeConfig& config) = 0;
    virtual void AddNode(std::shared_ptr<INode> node) = 0;
    /// Both destroy what they remove.
    virtual void RemoveNode(std::shared_ptr<INode> node) = 0;
    virtual void RemoveAllNode() = 0;

    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
    /// A `Suspended` leaf calls this when its wait is over. Once it has finished, its parent goes on.
    virtual void UnSuspended() = 0;

    // These three reach all nodes below.
    virtual void Stop() = 0;
    virtual void Reset() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Framework::BehaviourTree
