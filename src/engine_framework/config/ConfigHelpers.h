#pragma once

#include "engine_framework/config/ConfigAssets.h"
#include "framework/config/IConfigManager.h"

namespace EngineFramework {

/// Builds each table from one text asset.
class AssetConfigHelper : public Framework::Config::IConfigHelper {
public:
    Base::Any LoadConfig(Framework::Config::TableType type, const std::string& packageName,
                         const std::string& assetName) final {
        return ConfigAssets::Load(packageName, assetName, ParserOf(type));
    }
    void LoadConfigAsync(Framework::Config::TableType type, const std::string& packageName,
                         const std::string& assetName, Framework::Config::LoadSuccess<Base::Any> success,
                         Framework::Config::LoadFailure failure) final {
        ConfigAssets::LoadAsync(packageName, assetName, ParserOf(type), std::move(success), std::move(failure));
    }
    void Destroy() final {}

private:
    virtual ConfigAssets::Parser ParserOf(Framework::Config::TableType type) const = 0;
};

/// For tables that are constructed from a `TableBuffer`.
class BinConfigHelper final : public AssetConfigHelper {
    ConfigAssets::Parser ParserOf(Framework::Config::TableType type) const override;
};

/// For tables that are constructed from a `Base::JsonNode`.
class JsonConfigHelper final : public AssetConfigHelper {
    ConfigAssets::Parser ParserOf(Framework::Config::TableType type) const override;
};

}  // namespace EngineFramework
