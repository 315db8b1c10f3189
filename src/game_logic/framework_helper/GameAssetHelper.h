#pragma once

#include "engine_framework/asset/BundleAssetHelper.h"
#include "framework/log/Log.h"

namespace Ravelund {

/// The game's asset backend. Its host is only ever the one that the launcher sets.
class GameAssetHelper final : public EngineFramework::BundleAssetHelper {
public:
    void Init(Framework::Asset::PlayMode playMode, const std::string&) override {
        BundleAssetHelper::Init(playMode, {});
    }

    void SetHostServerUrl(const std::string& serverUrl) override {
        BundleAssetHelper::SetHostServerUrl(serverUrl);
        Framework::Log::Debug("设置的路径：{0}", serverUrl);
    }

    using BundleAssetHelper::LoadSceneAsync;
    /// In place of the loaded scenes, and not suspended.
    std::shared_ptr<Framework::Asset::AssetHandle> LoadSceneAsync(const std::string& packageName,
                                                                  const std::string& assetName, Base::Any userData) {
        return LoadSceneAsync(packageName, assetName, Framework::Scene::LoadSceneMode::Single, false,
                              std::move(userData));
    }
};

}  // namespace Ravelund
