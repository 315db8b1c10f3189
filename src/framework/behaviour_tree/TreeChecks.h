#pragma once

#include <map>
#include <string>

#include "framework/behaviour_tree/IBehaviourTreeConfig.h"
#include "framework/reference_pool/ReferencePool.h"

// What stands between a config file and the objects that it asks for. Both checks throw `Base::FormatError`.
namespace Framework::BehaviourTree {

/// Nodes run by recursion, and ids may be used twice, so a small file could exhaust the stack or the memory.
inline constexpr int MaxTreeDepth = 256;
inline constexpr int MaxTreeNodes = 65536;
/// Each node copies from its record, so a record counts as often as it is used.
inline constexpr int MaxTreeBytes = 64 << 20;

/// In bytes, by node id.
using RecordSizes = std::map<int, std::size_t>;

/// Unless the config is empty: every id below its root exists, none leads back to an ancestor, and the limits hold.
void CheckShape(const IBehaviourTreeConfig& config, const RecordSizes& sizes = {});

/// The registered class of this name, which can be made and is a `kind`.
Base::Type FindClass(const std::string& typeName, Base::Type kind);

template <class Kind>
std::shared_ptr<Kind> AcquireByName(const std::string& typeName) {
    return std::static_pointer_cast<Kind>(ReferencePool::Acquire(FindClass(typeName, Base::TypeOf<Kind>())));
}

}  // namespace Framework::BehaviourTree
