/*
 * Holds a tree config against the limits on depth, node count and bytes, and turns class names
 * into types that can be created. The walk goes depth first from the root, with the current path
 * in `mAncestors` and running totals beside it. The first fault throws, so a normal return means
 * that the whole tree passed.
 */
#include "framework/behaviour_tree/TreeChecks.h"

#include <algorithm>

#include "framework/utility/Assembly.h"

namespace Framework::BehaviourTree {
namespace {

// Walks the tree as it would be built, so the limit on its size also bounds the walk.
class ShapeCheck {
public:
    ShapeCheck(const IBehaviourTreeConfig::NodeMap& nodes, const RecordSizes& sizes) : mNodes(nodes), mSizes(sizes) {}

    void Visit(int id) {
        const auto node = mNodes.find(id);
        if (node == mNodes.end() || !node->second) Fail("has no node {0}", id);
        // Only the path is searched, so an id may stand under two parents: with 1 over 2 and 3,
        // and both over 4, the node 4 is visited twice and the count ends at 5.
        if (std::ranges::count(mAncestors, id)) Fail("leads from the node {0} back to itself", id);
        // The path does not hold this node yet: the 256th level finds 255 ancestors and passes,
        // the 257th finds 256 and fails.
        if (std::ssize(mAncestors) == MaxTreeDepth) Fail("is more than {0} nodes deep", MaxTreeDepth);
        if (++mCount > MaxTreeNodes) Fail("makes more than {0} nodes", MaxTreeNodes);
        if (const auto size = mSizes.find(id); size != mSizes.end()) mBytes += size->second;
        if (mBytes > MaxTreeBytes) Fail("expands to more than {0} bytes", MaxTreeBytes);

        mAncestors.push_back(id);
        for (const int child : node->second->Childs()) Visit(child);
        // Without this, a sibling's subtree would be taken for ancestors.
        mAncestors.pop_back();
    }

private:
    [[noreturn]] static void Fail(std::string_view fault, int number) {
        throw Base::FormatError("The tree config " + Base::Format(fault, number) + ".");
    }

    const IBehaviourTreeConfig::NodeMap& mNodes;
    const RecordSizes& mSizes;
    std::vector<int> mAncestors;
    int mCount = 0;
    std::size_t mBytes = 0;
};

}  // namespace

void CheckShape(const IBehaviourTreeConfig& config, const RecordSizes& sizes) {
    // A config without nodes passes, and its root id is not looked at.
    if (!config.Nodes().empty()) ShapeCheck(config.Nodes(), sizes).Visit(config.RootId());
}

Base::Type FindClass(const std::string& typeName, Base::Type kind) {
    const auto type = typeName.empty() ? nullptr : Utility::Assembly::GetType(typeName);
    if (type && type.IsAssignableTo(kind) && type.CanCreate()) return type;
    throw Base::FormatError(Base::Format("The tree config names '{0}', which is no known {1}.", typeName, kind.Name()));
}

}  // namespace Framework::BehaviourTree
