/*
 * Keeps configs by package and asset, and lets all handles that want the same one share a single
 * load. `Begin` comes first: it sets the key that `LoadNow` and `Wait` use, and finishes the
 * handle at once when the config is cached. Otherwise the first handle in `Wait` starts the load,
 * later ones join its list, and `Deliver` stores the result and finishes them all. `mConfigs` and
 * `mKeys` are the two directions of one mapping and have to change together.
 */
#include "framework/config/ConfigCache.h"

namespace Framework::Config {

Base::Any ConfigCache::Find(const std::string& packageName, const std::string& assetName) const {
    const auto found = mConfigs.find({packageName, assetName});
    return found == mConfigs.end() ? Base::Any() : found->second;
}

void ConfigCache::Remove(const Base::Any& config) {
    // The extracted entry keeps the config and its key usable after both maps have let go of them.
    const auto entry = mKeys.extract(config);
    if (!entry) return;
    mConfigs.erase(entry.mapped());
    mDiscard(entry.key());
}

void ConfigCache::Cancel(const std::string& packageName, const std::string& assetName) {
    const auto held = shared_from_this();
    const auto load = mLoads.find({packageName, assetName});
    if (load != mLoads.end()) Deliver(*load->second, {}, "Load config canceled.");
}

void ConfigCache::Shutdown() {
    EndUse();
    for (const auto& [key, waiters] : std::exchange(mLoads, {})) {
        // The lists are taken out before the handles are released, so a release can not change the
        // list that is being walked.
        for (const auto& handle : std::exchange(*waiters, {})) handle->Release();
    }
    mConfigs.clear();
    for (const auto& [config, key] : std::exchange(mKeys, {})) mDiscard(config);
}

bool ConfigCache::Begin(CacheHandle& handle, const std::string& packageName, const std::string& assetName) {
    handle.mCache = this;
    handle.mKey.first = packageName;
    handle.mKey.second = assetName;
    const auto found = mConfigs.find(handle.mKey);
    if (found != mConfigs.end()) handle.Finish(found->second, {});
    return handle.IsDone();
}

void ConfigCache::LoadNow(CacheHandle& handle, const Base::Delegate<Base::Any()>& load) {
    try {
        // The error counts only when there is no data, that is, when `load` gave null and nothing
        // is cached under the key.
        handle.Finish(Store(handle.mKey, load()), "Load config failed.");
    } catch (...) {
        // The caller gets the exception and not the handle, so it is given back here.
        handle.Release();
        throw;
    }
}

void ConfigCache::Wait(CacheHandle& handle, const Start& start) {
    auto& waiters = mLoads[handle.mKey];
    if (waiters) return waiters->push_back(Base::Share(handle));
    // The list is filled before `start` runs, because the load may report before `start` returns.
    waiters = std::make_shared<Waiters>(1, Base::Share(handle));

    // The load may end after its waiters or the cache are gone. The weak pointer stands for this
    // one load: once everybody has withdrawn, a late result is discarded, even if a newer load of
    // the same key is under way.
    const auto end = [cache = Base::Ref(this), watched = std::weak_ptr(waiters), discard = mDiscard](
                         const Base::Any& loaded, const std::string& error) {
        const auto held = cache.Lock();
        const auto waiting = watched.lock();
        if (held && waiting && !waiting->empty()) return held->Deliver(*waiting, loaded, error);
        if (!loaded.IsNull()) discard(loaded);
    };
    try {
        start([end](const std::string&, const std::string&, const Base::Any& loaded) { end(loaded, {}); },
              [end](const std::string&, const std::string&, const std::string& error) { end({}, error); });
    } catch (...) {
        handle.Release();
        throw;
    }
}

void ConfigCache::Withdraw(const CacheHandle& handle) {
    const auto load = mLoads.find(handle.mKey);
    if (load == mLoads.end()) return;
    std::erase_if(*load->second, [&](const auto& waiter) { return waiter.get() == &handle; });
    // A list in `mLoads` is never left empty, which `Deliver` needs for `held.front()`.
    if (load->second->empty()) mLoads.erase(load);
}

void ConfigCache::Deliver(Waiters& waiters, const Base::Any& loaded, const std::string& error) {
    const auto held = std::exchange(waiters, {});
    const auto key = held.front()->mKey;
    // Removed before the listeners run, so one that asks again after a failure starts a new load
    // instead of joining this ended one.
    mLoads.erase(key);
    const auto config = Store(key, loaded);

    // A listener may release a later one's handle, have the pool hand that out again, or shut the module down.
    const Base::Lifetime use(*this);
    // The last to join is finished first: A, B, C are called as C, B, A.
    for (const auto& handle : std::vector<Base::Ref<CacheHandle>>(held.rbegin(), held.rend())) {
        if (!handle) continue;
        use.IsAlive() ? handle->Finish(config, error.empty() ? "Parse config error." : error) : handle->Release();
    }
}

// The first config of a key stays, since someone may be using it.
Base::Any ConfigCache::Store(const Key& key, const Base::Any& loaded) {
    // A failed load still gives its waiters the config if one was cached in the meantime. A
    // second, different config is discarded.
    if (const auto cached = Find(key.first, key.second); !cached.IsNull()) {
        if (!loaded.IsNull() && loaded != cached) mDiscard(loaded);
        return cached;
    }
    if (!loaded.IsNull()) {
        mConfigs[key] = loaded;
        mKeys[loaded] = key;
    }
    return loaded;
}

}  // namespace Framework::Config
