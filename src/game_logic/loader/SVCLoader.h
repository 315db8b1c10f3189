#pragma once

#include <memory>
#include <string>

#include "framework/asset/IAssetManager.h"
#include "framework/base/FrameworkManager.h"
#include "platform/packages/AssetLoad.h"
#include "quorvel/Singleton.h"

namespace GameLogic {

/// Compiles the game's shader variants ahead of play, and fills the helper library's map of shaders.
class SVCLoader final : public Singleton<SVCLoader> {
public:
    using Loaded = Base::Delegate<void(Platform::Packages::AssetLoad& handle)>;

    /// The folder of the collection.
    static constexpr const char* AllShaderSVCPath = "Assets/GameAssets/Shaderlib/SVC/Out";

    /// Makes the package the default one, and loads every object of the asset.
    static Base::Task LoadSVC(std::string packageName, std::string location, Loaded callback);

    std::shared_ptr<Framework::Asset::IAssetManager> AssetManager() const { return mAssetManager.Get(); }
    /// `complete` runs whatever goes wrong with the collection.
    void PreloadShader(Base::Action complete);

private:
    Framework::ModuleRef<Framework::Asset::IAssetManager> mAssetManager;
};

}  // namespace GameLogic
