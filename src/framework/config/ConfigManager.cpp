/*
 * Hands each load to the cache with a callback through which the installed helper builds the
 * table, and returns the handle that the cache completes or leaves waiting. A config that is
 * already cached does not reach the helper. Shutdown ends the cache before the helper.
 */
#include "framework/config/ConfigManager.h"

#include "framework/asset/IAssetManager.h"
#include "framework/base/FrameworkManager.h"
#include "framework/log/Log.h"

namespace Framework::Config {

std::shared_ptr<IConfigHandle> ConfigManager::Load(TableType type, const std::string& packageName,
                                                   const std::string& assetName) {
    // Fetched first, so that without a helper even a cached config throws before a handle is
    // acquired. The local copy keeps the helper alive if `mHelper` is replaced during the load.
    const auto helper = Helper();
    auto handle = ReferencePool::Acquire<ConfigHandle>();
    mCache->Load(*handle, packageName, assetName, [&] { return helper->LoadConfig(type, packageName, assetName); });
    return handle;
}

std::shared_ptr<IConfigHandle> ConfigManager::LoadAsync(TableType type, const std::string& packageName,
                                                        const std::string& assetName) {
    const auto helper = Helper();
    auto handle = ReferencePool::Acquire<ConfigHandle>();
    mCache->LoadAsync(*handle, packageName, assetName, [&](LoadSuccess<Base::Any> success, LoadFailure failure) {
        helper->LoadConfigAsync(type, packageName, assetName, std::move(success), std::move(failure));
    });
    return handle;
}

std::string ConfigManager::PackageOf(const std::string& assetName) const {
    auto packageName = ModuleRef<Asset::IAssetManager>()->GetPackageName(assetName);
    if (packageName.empty()) Log::Error("Load config '{0}' failed error: package name is invalid.", assetName);
    return packageName;
}

void ConfigManager::Shutdown() {
    mCache->Shutdown();
    // `mHelper` is null before `Destroy()` runs, so a load started from there throws.
    if (const auto helper = std::exchange(mHelper, nullptr)) helper->Destroy();
}

std::shared_ptr<IConfigHelper> ConfigManager::Helper() const {
    if (!mHelper) throw FrameworkException("ConfigHelper is invalid.");
    return mHelper;
}

}  // namespace Framework::Config
