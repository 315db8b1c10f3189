#pragma once

#include "framework/asset/IAssetManager.h"
#include "framework/base/FrameworkManager.h"
#include "framework/localization/ILocalizationHelper.h"

namespace EngineFramework {

/// Loads localization files through the asset module. A broken file throws from `LoadConfig`; `LoadConfigAsync` reports
/// it and gives no table.
class DefaultLocalizationHelper : public Framework::Localization::ILocalizationHelper {
public:
    Framework::ModuleRef<Framework::Asset::IAssetManager> AssetManager() const { return {}; }

    Framework::Localization::Language SystemLang() const override;
    std::optional<Framework::Localization::TextTable> LoadConfig(const std::string& packageName,
                                                                 const std::string& assetName) override;
    void LoadConfigAsync(const std::string& packageName, const std::string& assetName, Loaded complete) override;
    void Destroy() override {}
};

}  // namespace EngineFramework
