#pragma once

#include "framework/asset/IAssetManager.h"
#include "framework/audio/IAudioHelper.h"
#include "framework/base/FrameworkManager.h"
#include "platform/audio/AudioClip.h"

namespace EngineFramework {

/// Loads clips through the asset module.
class DefaultAudioHelper final : public Framework::Audio::IAudioHelper {
public:
    std::shared_ptr<Framework::Asset::AssetHandle> LoadAudioAsset(const std::string& packageName,
                                                                  const std::string& assetName,
                                                                  Base::Any userData) override {
        return mAssetManager->LoadAssetAsync(Base::TypeOf<Engine::AudioClip>(), packageName, assetName,
                                             std::move(userData));
    }

private:
    Framework::ModuleRef<Framework::Asset::IAssetManager> mAssetManager;
};

}  // namespace EngineFramework
