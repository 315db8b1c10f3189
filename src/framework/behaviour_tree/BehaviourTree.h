#pragma once

#include "framework/behaviour_tree/IBehaviourTreeConfig.h"
#include "framework/behaviour_tree/INode.h"

namespace Framework::BehaviourTree {

/// The owner of a root node.
class BehaviourTree final : public IBehaviourTree {
public:
    /// From the pool. A config that gives no sound tree throws `Base::FormatError`, and nothing stays out of the pool.
    static std::shared_ptr<BehaviourTree> Create(int id, std::string name, const IBehaviourTreeConfig& config,
                                                 Base::Any owner, Base::Any context);

    int Id() const override { return mId; }
    const std::string& Name() const override { return mName; }
    const Base::Any& Owner() const override { return mOwner; }
    const Base::Any& Context() const override { return mContext; }
    /// `Running` from `Play` on, then the root's result, or `Failure` after `Stop`.
    RunningStatus Status() const { return mRunningStatus; }

    bool Play() override;
    void Stop() override;
    void Clear() override;

private:
    void CreateRoot(const IBehaviourTreeConfig& config);
    std::shared_ptr<INode> CreateNode(const IBehaviourTreeConfig::NodeMap& nodeConfigs, int id);
    void RunningCompleteCallback() { mRunningStatus = mRootNode->RunningStatus(); }

    int mId = -1;
    std::string mName;
    Base::Any mOwner;
    Base::Any mContext;
    std::shared_ptr<INode> mRootNode;
    RunningStatus mRunningStatus = RunningStatus::Initialization;
};

}  // namespace Framework::BehaviourTree
