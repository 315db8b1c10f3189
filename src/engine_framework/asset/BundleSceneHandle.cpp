/*
 * Draws scene handles from the reference pool, binds them to a load, and answers for the scene
 * through that load.
 */
#include "engine_framework/asset/BundleSceneHandle.h"

#include "framework/reference_pool/ReferencePool.h"

namespace EngineFramework {

using Platform::Packages::SceneLoad;

std::shared_ptr<BundleSceneHandle> BundleSceneHandle::CreateAssetHandle(const std::string& packageName,
                                                                        const std::string& assetName,
                                                                        std::shared_ptr<SceneLoad> load,
                                                                        Base::Any userData) {
    auto handle = Framework::ReferencePool::Acquire<BundleSceneHandle>();
    // A null load throws here. One that has ended already completes the handle before it is
    // returned.
    handle->Adopt(packageName, assetName, std::move(load), std::move(userData));
    return handle;
}

Base::Any BundleSceneHandle::Object() const {
    const auto* load = LoadAs<SceneLoad>();
    // After release there is no load, and the caller gets a null object.
    return load ? load->Scene() : nullptr;
}

bool BundleSceneHandle::UnSuspend() {
    auto* load = LoadAs<SceneLoad>();
    return load && load->UnSuspend();
}

}  // namespace EngineFramework
