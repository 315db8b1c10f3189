#pragma once

#include <string>

#include "base/Any.h"
#include "framework/reference_pool/IReference.h"

namespace Framework::BehaviourTree {

/// A tree of nodes that drive themselves: it costs nothing while they wait. Its holder gives it back, nodes and all,
/// with `ReferencePool::Release`, which one of its own nodes may do too. Main thread only.
class IBehaviourTree : public IReference {
public:
    virtual int Id() const = 0;
    virtual const std::string& Name() const = 0;
    /// These two are for the nodes of the play logic.
    virtual const Base::Any& Owner() const = 0;
    virtual const Base::Any& Context() const = 0;

    /// Resets the tree and runs it until it ends or waits. False when it has no root, or is still running. When a node
    /// throws, now or after a wait, the tree is stopped.
    virtual bool Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace Framework::BehaviourTree
