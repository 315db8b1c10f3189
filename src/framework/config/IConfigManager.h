#pragma once

#include <memory>
#include <string>

#include "framework/config/CacheHandle.h"
#include "framework/config/TableType.h"

namespace Framework::Config {

/// A request for a config table.
class IConfigHandle : public Base::HandleOf<IConfigHandle, CacheHandle> {
public:
    /// The table. Null before the load ends, and after a failure.
    const Base::Any& Data() const { return mData; }
    const Base::Any& Current() const { return Data(); }

protected:
    IConfigHandle() = default;
};

/// Builds tables from assets.
class IConfigHelper : public virtual Base::Object {
public:
    /// Throws when the table can not be had.
    virtual Base::Any LoadConfig(TableType type, const std::string& packageName, const std::string& assetName) = 0;
    virtual void LoadConfigAsync(TableType type, const std::string& packageName, const std::string& assetName,
                                 LoadSuccess<Base::Any> success, LoadFailure failure) = 0;
    virtual void Destroy() = 0;
};

/// Keeps the config tables in memory, one for each package and asset. A form without a package name gives null, with an
/// error line, when no package holds the asset. Main thread only.
///
///     auto handle = configs->LoadConfigAsync<YakuTable>("Yaku");
///     co_await handle->Task();
///     handle->Release();
///     auto yaku = configs->GetConfig<YakuTable>("Yaku");
class IConfigManager : public virtual Base::Object {
public:
    virtual void SetConfigHelper(std::shared_ptr<IConfigHelper> helper) = 0;

    /// The handle is done. What the helper throws reaches the caller.
    template <class T>
    std::shared_ptr<IConfigHandle> LoadConfig(const std::string& packageName, const std::string& assetName) {
        return Load(TableType::Of<T>(), packageName, assetName);
    }
    template <class T>
    std::shared_ptr<IConfigHandle> LoadConfig(const std::string& assetName) {
        const auto packageName = PackageOf(assetName);
        return packageName.empty() ? nullptr : LoadConfig<T>(packageName, assetName);
    }

    template <class T>
    std::shared_ptr<IConfigHandle> LoadConfigAsync(const std::string& packageName, const std::string& assetName) {
        return LoadAsync(TableType::Of<T>(), packageName, assetName);
    }
    template <class T>
    std::shared_ptr<IConfigHandle> LoadConfigAsync(const std::string& assetName) {
        const auto packageName = PackageOf(assetName);
        return packageName.empty() ? nullptr : LoadConfigAsync<T>(packageName, assetName);
    }

    /// The cached table when it is a `T`, or null.
    template <class T>
    std::shared_ptr<T> GetConfig(const std::string& packageName, const std::string& assetName) const {
        return Find(packageName, assetName).Share<T>();
    }
    template <class T>
    std::shared_ptr<T> GetConfig(const std::string& assetName) const {
        const auto packageName = PackageOf(assetName);
        return packageName.empty() ? nullptr : GetConfig<T>(packageName, assetName);
    }

    /// Forgets a cached table, so that the next load builds it again. Its holders keep it.
    virtual void ReleaseConfig(const Base::Any& config) = 0;

protected:
    virtual std::shared_ptr<IConfigHandle> Load(TableType type, const std::string& packageName,
                                                const std::string& assetName) = 0;
    virtual std::shared_ptr<IConfigHandle> LoadAsync(TableType type, const std::string& packageName,
                                                     const std::string& assetName) = 0;
    virtual Base::Any Find(const std::string& packageName, const std::string& assetName) const = 0;
    virtual std::string PackageOf(const std::string& assetName) const = 0;
};

}  // namespace Framework::Config
