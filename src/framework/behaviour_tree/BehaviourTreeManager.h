/*
 * Ties together the parts of the behaviour-tree service: a helper that loads configs, a cache that
 * keeps them by package and asset name, and a counter for tree ids. Callers first cache a config,
 * then fetch it with `GetConfig` and pass it to `CreateBehaviourTree`. The cache is made in the
 * constructor, while the helper has to be supplied before the first load.
 */
#pragma once

#include "framework/base/FrameworkModule.h"
#include "framework/behaviour_tree/IBehaviourTreeManager.h"
#include "framework/config/ConfigCache.h"

namespace Framework::BehaviourTree {

// Adds nothing to its base; it is the concrete type that both caching calls acquire from the pool.
class BehaviourTreeConfigHandle final : public IBehaviourTreeConfigHandle {};

/// The behaviour-tree module.
class BehaviourTreeManager final : public FrameworkModule, public IBehaviourTreeManager {
public:
    BehaviourTreeManager();

    void SetHelper(std::shared_ptr<IBehaviourTreeHelper> helper) override { mHelper = std::move(helper); }

    std::shared_ptr<IBehaviourTreeConfigHandle> CacheConfig(const std::string& packageName,
                                                            const std::string& assetName) override;
    std::shared_ptr<IBehaviourTreeConfigHandle> CacheConfigAsync(const std::string& packageName,
                                                                 const std::string& assetName) override;
    std::shared_ptr<IBehaviourTreeConfig> GetConfig(const std::string& packageName,
                                                    const std::string& assetName) const override {
        return mCache->Find(packageName, assetName).Share<IBehaviourTreeConfig>();
    }
    void ReleaseConfig(const std::string& packageName, const std::string& assetName) override {
        // The cache removes by the config itself and not by name, hence the lookup first.
        mCache->Remove(mCache->Find(packageName, assetName));
    }

    std::shared_ptr<IBehaviourTree> CreateBehaviourTree(const std::shared_ptr<IBehaviourTreeConfig>& config,
                                                        std::string name, Base::Any owner, Base::Any context) override;

    /// Gives up an asynchronous load. The handles that wait for it end with an error.
    void RemoveLoadingConfig(const std::string& packageName, const std::string& assetName) {
        mCache->Cancel(packageName, assetName);
    }

private:
    void Shutdown() override;

    // Throws `FrameworkException` when no helper is set. The returned pointer keeps the helper
    // alive through a load, even if `SetHelper` replaces it meanwhile.
    std::shared_ptr<IBehaviourTreeHelper> Helper() const;

    // The id of the next tree. It moves on only when a tree has been made.
    int mStartId = 0;
    std::shared_ptr<IBehaviourTreeHelper> mHelper;
    std::shared_ptr<Config::ConfigCache> mCache;
};

}  // namespace Framework::BehaviourTree
