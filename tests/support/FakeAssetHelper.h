/*
 * Gives the asset module a backend in which the test decides what exists and when a load ends. The
 * test fills `assets`, the module calls the private overrides, and `Start` turns each asset or
 * scene load into a `Load` kept in `loads`. Synchronous loads are finished before they are
 * returned, while asynchronous ones wait for `Finish` or `FinishLoads`. Scene loads and the
 * recorded package calls leave a line in `calls`, and package operations return null.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/asset/IAssetManager.h"
#include "framework/base/FrameworkManager.h"
#include "support/Support.h"

namespace Tests {

/// A backend for the asset module with the one package "Main", whose asynchronous loads end when the test says so.
class FakeAssetHelper final : public Framework::Asset::IAssetHelper, public Framework::Asset::IPackageHelper {
public:
    // One load, seen as a handle. `Object` shows the asset only once the load is done; a sub-asset
    // load keeps `Object` null and answers through `SubAsset` and `SubAssets` instead, done or
    // not.
    class Load final : public Framework::Asset::AssetHandle {
    public:
        const std::string& PackageName() const override { return packageName; }
        const std::string& AssetName() const override { return assetName; }
        float Progress() const override { return IsDone() ? 1 : progress; }
        bool IsValid() const override { return IsAlive(); }
        const Base::Any& UserData() const override { return userData; }
        Base::Any Object() const override { return IsDone() && !isSubAssets ? asset : Base::Any(); }
        // The one sub-asset of a load bears the name of the asset itself, so another name gives a
        // null value.
        Base::Any SubAsset(std::string_view name) const override {
            return isSubAssets && name == assetName ? asset : Base::Any();
        }
        std::vector<Base::Any> SubAssets() const override {
            return isSubAssets && !asset.IsNull() ? std::vector{asset} : std::vector<Base::Any>();
        }
        // Returns whether the load was suspended, so a second call gives false. It does not finish
        // the load, but lets the next `FinishLoads` reach it.
        bool UnSuspend() override { return std::exchange(isSuspended, false); }
        void Release() override {
            // A second release makes `EndUse` false and so fails the test. Listeners and user data
            // are dropped afterwards, since they may refer back to this load.
            EXPECT_TRUE(EndUse()) << assetName << " was released twice";
            ResetCompletion();
            userData = nullptr;
        }

        /// Fails when the package has no such asset.
        void Finish() { Complete(asset.IsNull() ? "not found" : ""); }

        std::string packageName;
        std::string assetName;
        Base::Any userData;
        Base::Any asset;
        float progress = 0;
        bool isSubAssets = false;
        bool isSuspended = false;
    };

    /// Creates the asset module over a new fake.
    static std::shared_ptr<FakeAssetHelper> Install() {
        auto helper = std::make_shared<FakeAssetHelper>();
        Framework::FrameworkManager::CreateManager<Framework::Asset::IAssetManager>()->Init(
            helper, helper, Framework::Asset::PlayMode::OfflinePlayMode, "");
        return helper;
    }

    // A load that is never released holds its listeners, and they may hold it.
    ~FakeAssetHelper() override {
        for (const auto& load : loads) {
            if (load->IsValid() && !load->IsDone()) load->Release();
        }
    }

    /// Ends every load that was started before this call and is not suspended.
    void FinishLoads() {
        // Walks a copy, because a listener that runs on completion may start another load, and
        // growing `loads` would invalidate the iteration. Such a new load stays pending until the
        // next call.
        for (const auto& load : std::vector(loads)) {
            if (!load->isSuspended) load->Finish();
        }
    }

    /// The assets whose handles have not been released.
    Trace Held() const {
        Trace names;
        for (const auto& load : loads) {
            if (load->IsValid()) names.push_back(load->assetName);
        }
        return names;
    }

    std::map<std::string, Base::Any> assets;
    std::vector<std::shared_ptr<Load>> loads;
    /// Every call but the loads of assets.
    Trace calls;

private:
    using Handle = std::shared_ptr<Framework::Asset::AssetHandle>;
    using Name = const std::string&;

    std::shared_ptr<Load> Start(Name packageName, Name assetName, Base::Any userData, bool isSubAssets = false) {
        auto load = std::make_shared<Load>();
        load->packageName = packageName;
        load->assetName = assetName;
        load->userData = std::move(userData);
        load->isSubAssets = isSubAssets;
        // The lookup happens at the start, so an asset added to `assets` later does not reach this
        // load, and a missing one leaves `asset` null, which makes `Finish` fail. `contains` comes
        // first because `operator[]` would insert the name, and `GetPackageName` would then place
        // it in "Main".
        if (assets.contains(assetName)) load->asset = assets[assetName];
        return loads.emplace_back(std::move(load));
    }
    static Handle Finished(const std::shared_ptr<Load>& load) {
        load->Finish();
        return load;
    }
    // Returning `nullptr_t` lets each package operation record itself and return a null
    // `shared_ptr` of its own type in one statement.
    std::nullptr_t Record(std::string call) {
        calls.push_back(std::move(call));
        return nullptr;
    }

    std::string GetPackageName(Name assetName) override { return assets.contains(assetName) ? "Main" : ""; }

    Handle LoadAssetSync(Base::Type, Name package, Name asset) override { return Finished(Start(package, asset, {})); }
    Handle LoadAssetAsync(Base::Type, Name package, Name asset, Base::Any userData) override {
        return Start(package, asset, std::move(userData));
    }
    Handle LoadSubAssetSync(Base::Type, Name package, Name asset) override {
        return Finished(Start(package, asset, {}, true));
    }
    Handle LoadSubAssetAsync(Base::Type, Name package, Name asset, Base::Any userData) override {
        return Start(package, asset, std::move(userData), true);
    }
    Handle LoadSceneAsync(Name package, Name asset, Framework::Scene::LoadSceneMode mode, bool suspendLoad,
                          Base::Any userData) override {
        // A scene load leaves both this line and a `Load`; with `suspendLoad`, `FinishLoads`
        // passes it over until `UnSuspend`.
        Record(Base::Format("LoadScene {0} {1}", asset, mode));
        auto load = Start(package, asset, std::move(userData));
        load->isSuspended = suspendLoad;
        return load;
    }

    void Init(Framework::Asset::PlayMode, Name) override {}
    void SetDecryptionHelper(Base::Type type) override { Record("SetDecryptionHelper " + type.ToString()); }
    void SetHostServerUrl(Name url) override { Record("SetHostServerUrl " + url); }
    void ReleaseUnusedAssets() override { Record("ReleaseUnusedAssets"); }
    void UnloadUnusedAssets(Name package) override { Record("UnloadUnusedAssets " + package); }
    void Destroy() override { Record("Destroy"); }

    std::shared_ptr<Framework::Asset::IInitPackageOperation> InitPackage(Name package) override {
        return Record("InitPackage " + package);
    }
    std::shared_ptr<Framework::Asset::IUpdatePackageVersionOperation> UpdatePackageVersion(Name package) override {
        return Record("UpdatePackageVersion " + package);
    }
    std::shared_ptr<Framework::Asset::IUpdatePackageManifestOperation> UpdatePackageManifest(Name package,
                                                                                             Name version) override {
        return Record("UpdatePackageManifest " + package + " " + version);
    }
    std::shared_ptr<Framework::Asset::IPackageDownloaderOperation> DownloadPackage(
        const std::optional<std::vector<std::string>>& tags, Name package) override {
        // Without tags the line ends in "all", otherwise in their number: two tags for "Main" give
        // "DownloadPackage Main 2", and an empty list gives 0.
        return Record(Base::Format("DownloadPackage {0} {1}", package, tags ? Base::ToText(tags->size()) : "all"));
    }
};

}  // namespace Tests
