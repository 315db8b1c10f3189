/*
 * Reads a tree config from bytes: the root id, the number of nodes, then one record per node. Each
 * record starts with a type name, which selects the pooled node config that parses the rest. The
 * nodes are collected by id, and their links are checked once all have been read. Any error
 * empties the config again before it reaches the caller.
 */
#include "framework/behaviour_tree/BehaviourTreeConfig.h"

#include "framework/behaviour_tree/TreeChecks.h"

namespace Framework::BehaviourTree {

std::shared_ptr<BehaviourTreeConfig> BehaviourTreeConfig::Create(Base::ByteSpan datas) {
    auto config = ReferencePool::Acquire<BehaviourTreeConfig>();
    try {
        config->Parse(datas);
    } catch (...) {
        ReferencePool::Release(std::move(config));
        throw;
    }
    return config;
}

bool BehaviourTreeConfig::Parse(Base::ByteSpan datas) {
    Base::ByteReader reader(datas);
    try {
        ReadTree(reader);
    } catch (const std::out_of_range&) {
        Clear();
        throw Base::FormatError("The tree config is cut short.");
    } catch (...) {
        Clear();
        throw;
    }
    return true;
}

void BehaviourTreeConfig::Clear() {
    // Moves the map out first, so the config has no nodes by the time the first one goes back to
    // the pool.
    for (auto& [id, node] : std::exchange(mNodes, {})) ReferencePool::Release(std::move(node));
}

void BehaviourTreeConfig::ReadTree(Base::ByteReader& reader) {
    mRootId = reader.Read<std::int32_t>();
    auto count = reader.Read<std::int32_t>();
    if (count < 0) return;
    Clear();
    RecordSizes sizes;
    for (; count > 0; --count) {
        const auto start = reader.Position();
        const int id = ReadNode(reader);
        // The bytes this record took. The first one starts at 8, after two 32-bit numbers; if it
        // ends at 40, its size is 32.
        sizes[id] = reader.Position() - start;
    }
    // Waits for the last record, since a node may name children that come later in the data.
    CheckShape(*this, sizes);
}

int BehaviourTreeConfig::ReadNode(Base::ByteReader& reader) {
    const auto node = AcquireByName<INodeConfig>(NodeConfig::ReadText(reader));
    try {
        node->Parse(reader);
        // `emplace` keeps the first node of an id. The second never enters the map, so the handler
        // below has to release it.
        if (!mNodes.emplace(node->Id(), node).second) {
            throw Base::FormatError(Base::Format("The tree config has the node {0} twice.", node->Id()));
        }
    } catch (...) {
        ReferencePool::Release(node);
        throw;
    }
    return node->Id();
}

}  // namespace Framework::BehaviourTree
