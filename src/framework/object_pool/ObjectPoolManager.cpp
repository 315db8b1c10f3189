/*
 * Files pools by the type they hold and then by name, and takes them out again. The bulk
 * operations walk a copied list, because callbacks may create or destroy pools and so change the
 * table under the walk.
 */
#include "framework/object_pool/ObjectPoolManager.h"

namespace Framework::ObjectPool {

std::shared_ptr<IObjectPoolBase> ObjectPoolManager::Find(Base::Type type, const std::string& name) const {
    const auto ofType = mPools.find(type);
    if (ofType == mPools.end()) return nullptr;
    const auto found = ofType->second.find(name);
    return found == ofType->second.end() ? nullptr : found->second;
}

void ObjectPoolManager::Add(std::shared_ptr<IObjectPoolBase> pool) {
    // `emplace` would keep a pool already listed under this name; `CreateObjectPool` looks for one
    // first.
    mPools[pool->ObjectType()].emplace(pool->Name(), pool);
}

// Unlisted first, so that a destroy callback can not have the pool destroyed twice.
void ObjectPoolManager::Destroy(Base::Type type, const std::string& name) {
    const auto pool = Find(type, name);
    if (!pool) return;
    mPools[type].erase(name);
    // Drops the inner table with its last pool, so the table lists no type without pools.
    if (mPools[type].empty()) mPools.erase(type);
    pool->Destroy();
}

std::vector<std::shared_ptr<IObjectPoolBase>> ObjectPoolManager::AllPools() const {
    std::vector<std::shared_ptr<IObjectPoolBase>> all;
    for (const auto& [type, ofType] : mPools) {
        for (const auto& [name, pool] : ofType) all.push_back(pool);
    }
    return all;
}

void ObjectPoolManager::Shutdown() {
    // A pool that an earlier callback has already removed is not found again and is passed over.
    for (const auto& pool : AllPools()) Destroy(pool->ObjectType(), pool->Name());
}

void ObjectPoolManager::ReleaseUnused() {
    for (const auto& pool : AllPools()) pool->ReleaseUnused();
}

}  // namespace Framework::ObjectPool
