#pragma once

#include "engine_framework/asset/BundleLoadHandle.h"
#include "platform/packages/SceneLoad.h"

namespace EngineFramework {

/// The handle of a scene load. Releasing it unloads a scene that was added, and leaves a main scene loaded.
class BundleSceneHandle final : public BundleLoadHandle {
public:
    static std::shared_ptr<BundleSceneHandle> CreateAssetHandle(const std::string& packageName,
                                                                const std::string& assetName,
                                                                std::shared_ptr<Platform::Packages::SceneLoad> load,
                                                                Base::Any userData);

    /// The `Engine::Scene`.
    Base::Any Object() const override;
    bool UnSuspend() override;
};

}  // namespace EngineFramework
