/*
 * Holds the pools in one table, which the templates of `IObjectPoolManager` reach through the
 * private overrides, and ties them to the module's `Shutdown` and `ReleaseUnused`.
 */
#pragma once

#include "framework/base/FrameworkModule.h"
#include "framework/object_pool/IObjectPoolManager.h"

namespace Framework::ObjectPool {

/// The object-pool module.
class ObjectPoolManager final : public FrameworkModule, public IObjectPoolManager {
public:
    int Count() const override { return static_cast<int>(AllPools().size()); }
    const Table& Pools() const override { return mPools; }

private:
    void Shutdown() override;
    void ReleaseUnused() override;

    std::shared_ptr<IObjectPoolBase> Find(Base::Type type, const std::string& name) const override;
    void Add(std::shared_ptr<IObjectPoolBase> pool) override;
    void Destroy(Base::Type type, const std::string& name) override;
    std::vector<std::shared_ptr<IObjectPoolBase>> AllPools() const;

    // Shares ownership with callers: a pool taken off this table stays in memory while someone
    // still points to it.
    Table mPools;
};

}  // namespace Framework::ObjectPool
