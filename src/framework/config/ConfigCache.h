#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <boost/container_hash/hash.hpp>

#include "framework/config/CacheHandle.h"

namespace Framework::Config {

/// What the config and behaviour-tree modules share: one config for each package and asset, and one load for all who
/// wait for it. When it ends, the latest request completes first.
class ConfigCache final : public virtual Base::Object {
public:
    /// Is given the configs that the cache drops, and those that arrive when nobody wants them.
    using Discard = void (*)(const Base::Any& config);

    explicit ConfigCache(Discard discard = [](const Base::Any&) {}) : mDiscard(discard) {}

    Base::Any Find(const std::string& packageName, const std::string& assetName) const;
    void Remove(const Base::Any& config);
    /// Fails the handles that wait for this config. The result of their load is discarded when it arrives.
    void Cancel(const std::string& packageName, const std::string& assetName);
    /// Releases the handles that wait, without completing them, and drops every config.
    void Shutdown();

    /// Completes `handle`, with what `load()` gives unless the config is cached. An asynchronous load of it may be
    /// under way. When `load` throws, the handle is released.
    template <class Loader>
    void Load(CacheHandle& handle, const std::string& packageName, const std::string& assetName, Loader load) {
        if (!Begin(handle, packageName, assetName)) LoadNow(handle, load);
    }

    /// Likewise, but calls `start(success, failure)`, and only when no load is under way.
    template <class Starter>
    void LoadAsync(CacheHandle& handle, const std::string& packageName, const std::string& assetName, Starter start) {
        if (!Begin(handle, packageName, assetName)) Wait(handle, start);
    }

private:
    friend class CacheHandle;

    using Key = CacheHandle::Key;
    using Waiters = std::vector<std::shared_ptr<CacheHandle>>;
    using Start = Base::Delegate<void(LoadSuccess<Base::Any> success, LoadFailure failure)>;

    bool Begin(CacheHandle& handle, const std::string& packageName, const std::string& assetName);
    void LoadNow(CacheHandle& handle, const Base::Delegate<Base::Any()>& load);
    void Wait(CacheHandle& handle, const Start& start);
    void Withdraw(const CacheHandle& handle);
    void Deliver(Waiters& waiters, const Base::Any& loaded, const std::string& error);
    Base::Any Store(const Key& key, const Base::Any& loaded);

    Discard mDiscard;
    std::unordered_map<Key, Base::Any, boost::hash<Key>> mConfigs;
    std::unordered_map<Base::Any, Key> mKeys;
    // Never empty lists. A helper's callbacks only watch theirs, so the result of a withdrawn load finds none.
    std::unordered_map<Key, std::shared_ptr<Waiters>, boost::hash<Key>> mLoads;
};

}  // namespace Framework::Config
