#pragma once

#include <map>
#include <memory>

#include "framework/behaviour_tree/NodeConfig.h"

namespace Framework::BehaviourTree {

/// The definition of a tree. An id that stands under two parents gives two nodes.
class IBehaviourTreeConfig : public IReference {
public:
    using NodeMap = std::map<int, std::shared_ptr<INodeConfig>>;

    virtual int RootId() const = 0;
    virtual const NodeMap& Nodes() const = 0;
};

}  // namespace Framework::BehaviourTree
