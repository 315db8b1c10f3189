/*
 * Decides which children a composite node runs in one pass, and what their statuses add up to.
 * `OnExecute` only runs children; `NodeBase` then asks `CheckRunningStatus`, which works the
 * verdict out afresh from the children. No position or tally is kept between passes, so a resumed
 * node finds its place from the children's statuses alone.
 */
#include "framework/behaviour_tree/Composites.h"

#include <algorithm>

namespace Framework::BehaviourTree {
namespace {

using enum RunningStatus;

// Whatever is not `Success` turns into `Success`, `Break` included; `Inverter` relies on that for
// a stopped child.
RunningStatus Opposite(RunningStatus finished) {
    return finished == Success ? Failure : Success;
}

}  // namespace

void SerialNode::OnExecute() {
    VisitChilds([&](INode& child) {
        // On a resumed pass, the children that ended earlier are passed over instead of being run
        // again.
        if (IsFinished(child.RunningStatus())) return true;
        child.Execute();
        const auto status = child.RunningStatus();
        return status != Running && status != Suspended && status != mDeciding;
    });
}

INode::Status SerialNode::CheckRunningStatus() {
    if (Childs().empty()) return Success;
    for (const auto& child : Childs()) {
        const auto status = child->RunningStatus();
        // A child that has not started means there is more to do. `Running` makes
        // `NodeBase::UnSuspended` call `OnExecute` again, which starts it.
        if (status == Initialization) return Running;
        if (status == Running || status == Suspended || status == mDeciding) return status;
    }
    // A `Sequence` decides on `Failure`, so two children that both succeeded lead here and give
    // `Success`.
    return Opposite(mDeciding);
}

void ParallelNode::UnSuspended() {
    // One branch has resumed another from inside its own pass. It comes here itself when it has finished.
    if (std::ranges::count(Childs(), Running, &INode::RunningStatus) == 0) Node::UnSuspended();
}

void ParallelNode::OnExecute() {
    VisitChilds([](INode& child) {
        if (const auto status = child.RunningStatus(); !IsFinished(status) && status != Suspended) child.Execute();
        return true;
    });
}

INode::Status ParallelNode::CheckRunningStatus() {
    if (Childs().empty()) return Success;
    bool waits = false;
    bool isDecided = false;
    for (const auto& child : Childs()) {
        const auto status = child->RunningStatus();
        if (!IsFinished(status) && status != Suspended) return Running;
        waits |= status == Suspended;
        isDecided |= status == mDeciding;
    }
    // Waiting outranks a decision: a `ParallelAnd` with one failed and one suspended child stays
    // `Suspended`, and fails only when the second has finished.
    return waits ? Suspended : isDecided ? mDeciding : Opposite(mDeciding);
}

void Invariant::OnExecute() {
    VisitChilds([](INode& child) {
        if (!IsFinished(child.RunningStatus())) child.Execute();
        return false;
    });
}

INode::Status Invariant::CheckRunningStatus() {
    return Childs().empty() ? Success : Childs().front()->RunningStatus();
}

INode::Status Inverter::CheckRunningStatus() {
    if (Childs().empty()) return Success;
    const auto status = Childs().front()->RunningStatus();
    if (status == Initialization) return Running;
    return status == Running || status == Suspended ? status : Opposite(status);
}

}  // namespace Framework::BehaviourTree
