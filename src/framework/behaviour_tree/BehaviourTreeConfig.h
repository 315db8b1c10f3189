#pragma once

#include "framework/behaviour_tree/IBehaviourTreeConfig.h"

namespace Framework::BehaviourTree {

/// A tree config that is read from the binary format of docs/formats.md. Pooled, with its node configs.
class BehaviourTreeConfig final : public IBehaviourTreeConfig {
public:
    /// From the pool, and parsed. When that throws, it goes back there.
    static std::shared_ptr<BehaviourTreeConfig> Create(Base::ByteSpan datas);

    int RootId() const override { return mRootId; }
    const NodeMap& Nodes() const override { return mNodes; }

    /// Always true. Bytes that give no sound tree throw `Base::FormatError`, and leave the config without nodes.
    bool Parse(Base::ByteSpan datas);
    void Clear() override;

private:
    void ReadTree(Base::ByteReader& reader);
    /// Returns its id.
    int ReadNode(Base::ByteReader& reader);

    NodeMap mNodes;
    int mRootId = 0;
};

}  // namespace Framework::BehaviourTree
