#include "engine_framework/config/ConfigAssets.h"

#include "base/ScopeExit.h"
#include "framework/asset/IAssetManager.h"
#include "framework/base/FrameworkManager.h"
#include "platform/engine/Asset.h"

namespace EngineFramework::ConfigAssets {
namespace {

using Framework::Asset::AssetHandle;
using Assets = Framework::ModuleRef<Framework::Asset::IAssetManager>;

Base::Any ParseAndRelease(AssetHandle& handle, const Parser& parse) {
    const Base::ScopeExit release([&] { handle.Release(); });
    if (!handle.Error().empty()) throw Framework::FrameworkException(handle.Error());
    const auto text = handle.Object().Share<Engine::TextAsset>();
    if (!text) throw Framework::FrameworkException(Base::Format("'{0}' is not a text asset.", handle.AssetName()));
    return parse(text->Bytes());
}

}  // namespace

Base::Any Load(const std::string& packageName, const std::string& assetName, const Parser& parse) {
    return ParseAndRelease(*Assets()->LoadAssetSync(Base::TypeOf<Engine::TextAsset>(), packageName, assetName), parse);
}

void LoadAsync(const std::string& packageName, const std::string& assetName, Parser parse,
               Framework::Config::LoadSuccess<Base::Any> success, Framework::Config::LoadFailure failure) {
    const auto handle = Assets()->LoadAssetAsync(Base::TypeOf<Engine::TextAsset>(), packageName, assetName);
    handle->CompletedCallback().Add(
        [=, parse = std::move(parse), success = std::move(success), failure = std::move(failure)](AssetHandle& loaded) {
            Base::Any config;
            std::string error = "Parse config failed.";
            try {
                config = ParseAndRelease(loaded, parse);
            } catch (const std::exception& thrown) {
                error = thrown.what();
            } catch (...) {
                Base::ReportException(std::current_exception());
            }
            if (config.IsNull()) {
                if (failure) failure(packageName, assetName, error);
            } else if (success) {
                success(packageName, assetName, std::move(config));
            }
        });
}

}  // namespace EngineFramework::ConfigAssets
