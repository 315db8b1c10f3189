#include "engine_framework/localization/DefaultLocalizationHelper.h"

#include "base/ScopeExit.h"
#include "engine_framework/localization/LocalizationFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Asset.h"

namespace EngineFramework {

using namespace Framework::Localization;

namespace {

using FileHandle = Framework::Asset::IAssetHandle<Engine::TextAsset>;

std::optional<TextTable> ReadAndRelease(FileHandle& handle) {
    const Base::ScopeExit release([&] { handle.Release(); });
    const auto file = handle.AssetObject();
    if (!file) return std::nullopt;
    return ReadLocalizationFile(file->Bytes(), handle.AssetName());
}

}  // namespace

Language DefaultLocalizationHelper::SystemLang() const {
    return static_cast<Language>(Engine::Application::SystemLanguage());
}

std::optional<TextTable> DefaultLocalizationHelper::LoadConfig(const std::string& packageName,
                                                               const std::string& assetName) {
    return ReadAndRelease(*AssetManager()->LoadAssetSync<Engine::TextAsset>(packageName, assetName));
}

void DefaultLocalizationHelper::LoadConfigAsync(const std::string& packageName, const std::string& assetName,
                                                Loaded complete) {
    const auto load = AssetManager()->LoadAssetAsync<Engine::TextAsset>(packageName, assetName);
    load->Completed().Add([complete = std::move(complete)](FileHandle& handle) {
        std::optional<TextTable> table;
        Base::RunReported([&] { table = ReadAndRelease(handle); });
        if (complete) complete(std::move(table));
    });
}

}  // namespace EngineFramework
