/*
 * Ends a request, either by completing it with data or an error, or by giving the handle back to
 * the pool.
 */
#include "framework/config/CacheHandle.h"

#include "framework/config/ConfigCache.h"
#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Config {

void CacheHandle::Release() {
    if (IsAlive()) ReferencePool::Release(Base::Share(*this));
}

void CacheHandle::Clear() {
    // Comes before the key is cleared, since `Withdraw` finds the load by it.
    if (mCache && !IsDone()) mCache->Withdraw(*this);
    mCache = nullptr;
    mKey.first.clear();
    mKey.second.clear();
    mData = nullptr;
    ResetCompletion();
}

void CacheHandle::Finish(Base::Any data, std::string error) {
    mData = std::move(data);
    Complete(mData.IsNull() ? std::move(error) : std::string());
}

}  // namespace Framework::Config
