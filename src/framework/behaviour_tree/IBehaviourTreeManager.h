#pragma once

#include <memory>
#include <string>

#include "framework/behaviour_tree/IBehaviourTree.h"
#include "framework/behaviour_tree/IBehaviourTreeConfig.h"
#include "framework/config/CacheHandle.h"

namespace Framework::BehaviourTree {

/// A request for a tree config.
class IBehaviourTreeConfigHandle : public Base::HandleOf<IBehaviourTreeConfigHandle, Config::CacheHandle> {
public:
    /// Null before the load ends, and after a failure.
    std::shared_ptr<IBehaviourTreeConfig> Data() const { return mData.Share<IBehaviourTreeConfig>(); }
    std::shared_ptr<IBehaviourTreeConfig> Current() const { return Data(); }

protected:
    IBehaviourTreeConfigHandle() = default;
};

/// Loads tree configs, which then belong to the module.
class IBehaviourTreeHelper : public virtual Base::Object {
public:
    using ConfigPtr = std::shared_ptr<IBehaviourTreeConfig>;

    /// Throws, or gives null, when the config can not be had.
    virtual ConfigPtr LoadConfig(const std::string& packageName, const std::string& assetName) = 0;
    virtual void LoadConfigAsync(const std::string& packageName, const std::string& assetName,
                                 Config::LoadSuccess<ConfigPtr> success, Config::LoadFailure failure) = 0;
    virtual void Destroy() = 0;
};

/// Caches tree configs, one for each package and asset, and makes trees from them. Main thread only.
///
///     trees->CacheConfig("Ravelund", "Tutorial")->Release();
///     auto tree = trees->CreateBehaviourTree(trees->GetConfig("Ravelund", "Tutorial"), "Tutorial", this, nullptr);
///     tree->Play();
class IBehaviourTreeManager : public virtual Base::Object {
public:
    virtual void SetHelper(std::shared_ptr<IBehaviourTreeHelper> helper) = 0;

    /// The handle is done. What the helper throws reaches the caller.
    virtual std::shared_ptr<IBehaviourTreeConfigHandle> CacheConfig(const std::string& packageName,
                                                                    const std::string& assetName) = 0;
    virtual std::shared_ptr<IBehaviourTreeConfigHandle> CacheConfigAsync(const std::string& packageName,
                                                                         const std::string& assetName) = 0;
    /// Null unless it is cached.
    virtual std::shared_ptr<IBehaviourTreeConfig> GetConfig(const std::string& packageName,
                                                            const std::string& assetName) const = 0;
    /// Gives the config back to the pool. Trees that were made from it keep working.
    virtual void ReleaseConfig(const std::string& packageName, const std::string& assetName) = 0;

    /// Ids count from 0. Throws `Base::FormatError` when the config names a class that is no registered node.
    virtual std::shared_ptr<IBehaviourTree> CreateBehaviourTree(const std::shared_ptr<IBehaviourTreeConfig>& config,
                                                                std::string name, Base::Any owner,
                                                                Base::Any context) = 0;
};

}  // namespace Framework::BehaviourTree
