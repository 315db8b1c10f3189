/*
 * Loads tree configs through a helper and a shared cache, and makes trees from them. The
 * synchronous and the asynchronous path have the same shape: fetch the helper, take a handle from
 * the pool, and let the cache fill it with a function that calls the helper. The helper must be
 * set before either is used.
 */
#include "framework/behaviour_tree/BehaviourTreeManager.h"

#include "framework/behaviour_tree/BehaviourTree.h"
#include "framework/reference_pool/ReferencePool.h"

namespace Framework::BehaviourTree {

BehaviourTreeManager::BehaviourTreeManager()
    : mCache(std::make_shared<Config::ConfigCache>(
          [](const Base::Any& config) { ReferencePool::Release(config.Share<IReference>()); })) {}

std::shared_ptr<IBehaviourTreeConfigHandle> BehaviourTreeManager::CacheConfig(const std::string& packageName,
                                                                              const std::string& assetName) {
    // Comes first, so that a missing helper throws before a handle has left the pool.
    const auto helper = Helper();
    auto handle = ReferencePool::Acquire<BehaviourTreeConfigHandle>();
    mCache->Load(*handle, packageName, assetName, [&] { return helper->LoadConfig(packageName, assetName); });
    return handle;
}

std::shared_ptr<IBehaviourTreeConfigHandle> BehaviourTreeManager::CacheConfigAsync(const std::string& packageName,
                                                                                   const std::string& assetName) {
    const auto helper = Helper();
    auto handle = ReferencePool::Acquire<BehaviourTreeConfigHandle>();
    mCache->LoadAsync(*handle, packageName, assetName,
                      [&](Config::LoadSuccess<Base::Any> success, Config::LoadFailure failure) {
                          helper->LoadConfigAsync(packageName, assetName, std::move(success), std::move(failure));
                      });
    return handle;
}

std::shared_ptr<IBehaviourTree> BehaviourTreeManager::CreateBehaviourTree(
    const std::shared_ptr<IBehaviourTreeConfig>& config, std::string name, Base::Any owner, Base::Any context) {
    if (!config) throw FrameworkException("BehaviourTreeConfig is invalid.");
    // A tree that can not be made takes no id.
    auto tree = BehaviourTree::Create(mStartId, std::move(name), *config, std::move(owner), std::move(context));
    // Ids run 0, 1, 2; if making tree 2 throws, this line is not reached and the next tree gets 2.
    ++mStartId;
    return tree;
}

void BehaviourTreeManager::Shutdown() {
    mCache->Shutdown();
    // The field is emptied before `Destroy`, so a later load throws in `Helper`, and a second
    // shutdown does not destroy the helper again.
    if (const auto helper = std::exchange(mHelper, nullptr)) helper->Destroy();
}

std::shared_ptr<IBehaviourTreeHelper> BehaviourTreeManager::Helper() const {
    if (!mHelper) throw FrameworkException("BehaviourTreeHelper is invalid.");
    return mHelper;
}

}  // namespace Framework::BehaviourTree
