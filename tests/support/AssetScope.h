#pragma once

#include <memory>
#include <string>

#include "engine_framework/RegisterTypes.h"
#include "engine_framework/asset/BundleAssetHelper.h"
#include "engine_framework/asset/BundleAssetPackageHelper.h"
#include "framework/asset/IAssetManager.h"
#include "support/EngineScope.h"
#include "support/FrameworkScope.h"
#include "support/PackedContent.h"

namespace Tests {

/// Creates the asset module over the real package system. The engine must be running.
inline std::shared_ptr<Framework::Asset::IAssetManager> CreateAssetModule(Framework::Asset::PlayMode playMode,
                                                                          const std::string& serverUrl = {}) {
    EngineFramework::RegisterTypes();
    auto assets = Framework::FrameworkManager::CreateManager<Framework::Asset::IAssetManager>();
    assets->Init(std::make_shared<EngineFramework::BundleAssetHelper>(),
                 std::make_shared<EngineFramework::BundleAssetPackageHelper>(), playMode, serverUrl);
    return assets;
}

/// An engine, a module registry and an asset module whose package "Ravelund" holds the given files, packed and built
/// in. It is ready for loads at once. Link `engine_framework` and `packer`.
///
///     AssetScope scope(SourceFiles{{"ui/Dialog.template", R"({"name": "Dialog"})"}});
///     auto handle = scope.assets->LoadAssetAsync<Engine::Template>("Dialog");
///     ASSERT_TRUE(scope.Await(handle));
class AssetScope {
public:
    explicit AssetScope(const SourceFiles& files, Engine::ApplicationSettings settings = {})
        : content(files), engine(BuildIn(content, std::move(settings))) {
        assets->InitPackage(PackedContent::PackageName);
    }

    /// One frame of the engine and of the modules.
    void RunFrame(double seconds = EngineScope::FrameSeconds) {
        engine.RunFrame(seconds);
        Framework::FrameworkManager::Update(static_cast<float>(seconds), static_cast<float>(seconds));
    }
    /// Runs frames of a millisecond while files are being read.
    [[nodiscard]] bool RunUntil(const Base::Delegate<bool()>& isDone) {
        return StepUntil(isDone, [&] { RunFrame(0.001); });
    }
    [[nodiscard]] bool Await(const std::shared_ptr<Base::Handle>& handle) {
        return RunUntil([&] { return handle->IsDone(); });
    }

    PackedContent content;
    EngineScope engine;
    FrameworkScope framework;
    std::shared_ptr<Framework::Asset::IAssetManager> assets =
        CreateAssetModule(Framework::Asset::PlayMode::OfflinePlayMode);

private:
    static Engine::ApplicationSettings BuildIn(const PackedContent& packed, Engine::ApplicationSettings settings) {
        packed.BuildIn("1.0.0.1");
        settings.contentPaths.push_back(packed.ContentFolder());
        return settings;
    }
};

}  // namespace Tests
