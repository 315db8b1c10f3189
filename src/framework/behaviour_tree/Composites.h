#pragma once

#include "framework/behaviour_tree/Node.h"

// The nodes that run other nodes. Each of them succeeds when it has no child.
namespace Framework::BehaviourTree {

/// Runs its children one after another, until one ends in the deciding status.
class SerialNode : public Node<NodeConfig> {
protected:
    explicit SerialNode(Status deciding) : mDeciding(deciding) {}

    void OnExecute() override;
    Status CheckRunningStatus() override;

private:
    Status mDeciding;
};

/// Fails with the first child that fails.
class Sequence : public SerialNode {
public:
    Sequence() : SerialNode(Status::Failure) {}
};

/// Succeeds with the first child that succeeds.
class Selector : public SerialNode {
public:
    Selector() : SerialNode(Status::Success) {}
};

/// Starts all of its children, and finishes when all have: in the deciding status, if any of them did.
class ParallelNode : public Node<NodeConfig> {
public:
    void UnSuspended() override;

protected:
    explicit ParallelNode(Status deciding) : mDeciding(deciding) {}

    void OnExecute() override;
    Status CheckRunningStatus() override;

private:
    Status mDeciding;
};

/// Fails when any child failed.
class ParallelAnd : public ParallelNode {
public:
    ParallelAnd() : ParallelNode(Status::Failure) {}
};

/// Succeeds when any child succeeded.
class ParallelOr : public ParallelNode {
public:
    ParallelOr() : ParallelNode(Status::Success) {}
};

/// Runs its first child, and has that child's status.
class Invariant : public Node<NodeConfig> {
protected:
    void OnExecute() override;
    Status CheckRunningStatus() override;
};

/// Runs its first child, and succeeds when that fails or is stopped.
class Inverter : public Invariant {
protected:
    Status CheckRunningStatus() override;
};

}  // namespace Framework::BehaviourTree
