// Any bytes are either refused, or give a tree that can be played. Either way, everything goes back to the pool.

#include <cstdlib>

#include "framework/RegisterTypes.h"
#include "framework/base/FrameworkManager.h"
#include "framework/behaviour_tree/BehaviourTree.h"
#include "framework/behaviour_tree/BehaviourTreeConfig.h"
#include "framework/timer/ITimerManager.h"

// The fuzzer calls this once, before any input. The node types and the timer manager then serve
// all inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Framework::RegisterTypes();
    Framework::FrameworkManager::CreateManager<Framework::ITimerManager>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Framework::BehaviourTree;
    using Framework::ReferencePool;
    // Acquired outside the try block, so that it is released below whether or not the bytes are
    // refused.
    const auto config = ReferencePool::Acquire<BehaviourTreeConfig>();
    try {
        config->Parse({data, size});
        const auto tree = BehaviourTree::Create(0, "", *config, nullptr, nullptr);
        tree->Play();
        Framework::FrameworkManager::Update(1, 1);
        ReferencePool::Release(tree);
        // A second update after the release gives work put off until the next frame its turn
        // before the pools are checked.
        Framework::FrameworkManager::Update(1, 1);
    } catch (const Base::FormatError&) {
    }
    ReferencePool::Release(config);
    // Pools outlive an input, so a reference still in use would also spoil the check for the
    // inputs that follow.
    for (const auto& [type, pool] : ReferencePool::Pools()) {
        if (pool->UsingReferenceCount() != 0) std::abort();
    }
    return 0;
}
