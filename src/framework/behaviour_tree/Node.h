#pragma once

#include <concepts>

#include "framework/behaviour_tree/INode.h"

namespace Framework::BehaviourTree {

/// All of `Node<T>` that needs no `T`. Any hook may stop the tree, release it, or add and remove nodes.
class NodeBase : public INode {
public:
    int Id() const final { return mId; }
    const Base::Ref<IBehaviourTree>& BehaviourTree() const final { return mBehaviourTree; }
    const Base::Ref<INode>& Parent() const final { return mParent; }
    void SetParent(Base::Ref<INode> parent) final { mParent = std::move(parent); }
    const std::vector<std::shared_ptr<INode>>& Childs() const final { return mChilds; }
    bool Enable() const final { return mEnable; }
    void SetEnable(bool enable) final { mEnable = enable; }
    Status RunningStatus() const final { return mRunningStatus; }
    void SetRunningStatus(Status status) final { mRunningStatus = status; }
    Base::Multicast<void()>& RunningComplete() final { return mRunningComplete; }

    void Init(IBehaviourTree& behaviourTree, const INodeConfig& config) override;
    void AddNode(std::shared_ptr<INode> node) override;
    void RemoveNode(std::shared_ptr<INode> node) override;
    void RemoveAllNode() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void UnSuspended() override;
    void Stop() override;
    void Reset() override;
    void Destroy() override;
    void Clear() override {}

protected:
    virtual void OnEnter() {}
    /// After `OnEnter`, and again whenever the node is resumed without having finished.
    virtual void OnExecute() {}
    /// When it has finished.
    virtual void OnExit() {}
    virtual void OnStop() {}
    virtual void OnReset() {}
    virtual void OnDestroy() {}
    /// Only a node that reports `Suspended` can be resumed; one that reports `Running` holds the tree until its stop.
    virtual Status CheckRunningStatus() = 0;

    /// Calls `visit` on the children in their order, while it returns true and this node is not destroyed.
    template <class Visit>
    void VisitChilds(Visit visit) {
        const Base::Lifetime use(*this);
        const auto held = use.Lock();
        for (std::size_t i = 0; use.IsAlive() && i < mChilds.size(); ++i) {
            if (const auto child = mChilds[i]; !visit(*child)) return;
        }
    }

private:
    /// Takes the node's own verdict, leaves when that is final, and returns whether it was.
    bool Conclude();
    void Spread(Status status, void (INode::*operation)(), void (NodeBase::*hook)());

    int mId = -1;
    Base::Ref<IBehaviourTree> mBehaviourTree;
    Base::Ref<INode> mParent;
    std::vector<std::shared_ptr<INode>> mChilds;
    bool mReferenced = false;
    bool mEnable = false;
    Base::Multicast<void()> mRunningComplete;
    Status mRunningStatus = Status::Initialization;
};

/// The base of nodes whose record in the config is a `T`. A node's class is made by name, so it has to be registered.
template <std::derived_from<INodeConfig> T>
class Node : public NodeBase {
public:
    void Init(IBehaviourTree& behaviourTree, const INodeConfig& config) override {
        NodeBase::Init(behaviourTree, config);
        OnInit(dynamic_cast<const T*>(&config));
    }

protected:
    /// Null when the record is of another class.
    virtual void OnInit(const T* /*config*/) {}
};

/// The base of leaves.
template <class T>
class Action : public Node<T> {};

}  // namespace Framework::BehaviourTree
