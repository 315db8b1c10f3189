/*
 * Joins the config interface to a cache and a replaceable helper. The interface's templates turn a
 * table class into a `TableType`, look up the package when none is given, and arrive at the
 * private overrides here. Loads need a helper, so one must be set first; releasing and cancelling
 * touch the cache alone.
 */
#pragma once

#include "framework/base/FrameworkModule.h"
#include "framework/config/ConfigCache.h"
#include "framework/config/IConfigManager.h"

namespace Framework::Config {

// Gives the pool a concrete class to create, since the constructor of `IConfigHandle` is
// protected.
class ConfigHandle final : public IConfigHandle {};

/// The config module.
class ConfigManager final : public FrameworkModule, public IConfigManager {
public:
    void SetConfigHelper(std::shared_ptr<IConfigHelper> helper) override { mHelper = std::move(helper); }
    void ReleaseConfig(const Base::Any& config) override { mCache->Remove(config); }

    /// Gives up an asynchronous load. The handles that wait for it end with an error.
    void RemoveLoadingConfig(const std::string& packageName, const std::string& assetName) {
        mCache->Cancel(packageName, assetName);
    }

private:
    std::shared_ptr<IConfigHandle> Load(TableType type, const std::string& packageName,
                                        const std::string& assetName) override;
    std::shared_ptr<IConfigHandle> LoadAsync(TableType type, const std::string& packageName,
                                             const std::string& assetName) override;
    Base::Any Find(const std::string& packageName, const std::string& assetName) const override {
        return mCache->Find(packageName, assetName);
    }
    std::string PackageOf(const std::string& assetName) const override;
    void Shutdown() override;

    std::shared_ptr<IConfigHelper> Helper() const;

    // Null until one is set, and again after `Shutdown()`.
    std::shared_ptr<IConfigHelper> mHelper;
    std::shared_ptr<ConfigCache> mCache = std::make_shared<ConfigCache>();
};

}  // namespace Framework::Config
