/*
 * Loads templates and places their instances, at once or through a handle that finishes later. The
 * overloads pack parent, position and rotation into one placement and differ only in whether a
 * package name goes along. The direct ones pass the loaded template's handle on to
 * InstantiateOwning, the asynchronous ones share Start.
 */
#include "engine_framework/asset/AssetManagerExtension.h"

#include "engine_framework/asset/LoadGameObjectHandle.h"

namespace EngineFramework::AssetManagerExtension {
namespace {

// The names are either package and asset or the asset alone, and go to the matching overload of
// the manager. The placement must hold a position and a rotation, as both are dereferenced.
std::shared_ptr<ILoadGameObjectHandle> Start(Framework::Asset::IAssetManager& assetManager,
                                             const Engine::Placement& placement, const auto&... names) {
    auto handle = std::make_shared<LoadGameObjectHandle>();
    handle->SetParent(placement.parent);
    handle->SetLocalPosition(*placement.localPosition);
    handle->SetLocalRotation(*placement.localRotation);
    // Comes after the setters because a template that is loaded already completes in this call,
    // and the instance then needs its parent and position. The new handle itself goes along as the
    // last argument of the load.
    handle->Init(assetManager.LoadAssetAsync<Engine::Template>(names..., handle));
    return handle;
}

}  // namespace

Base::Ref<Engine::SceneObject> Instantiate(Framework::Asset::IAssetManager& assetManager,
                                           const std::string& packageName, const std::string& assetName,
                                           const Base::Ref<Engine::Transform>& parent, Engine::Vector3 localPosition,
                                           Engine::Quaternion localRotation) {
    return InstantiateOwning(assetManager.LoadAssetSync<Engine::Template>(packageName, assetName),
                             {parent, localPosition, localRotation});
}

Base::Ref<Engine::SceneObject> Instantiate(Framework::Asset::IAssetManager& assetManager, const std::string& assetName,
                                           const Base::Ref<Engine::Transform>& parent, Engine::Vector3 localPosition,
                                           Engine::Quaternion localRotation) {
    // Without a package name, finding the package is left to the asset manager.
    return InstantiateOwning(assetManager.LoadAssetSync<Engine::Template>(assetName),
                             {parent, localPosition, localRotation});
}

std::shared_ptr<ILoadGameObjectHandle> InstantiateAsync(Framework::Asset::IAssetManager& assetManager,
                                                        const std::string& packageName, const std::string& assetName,
                                                        const Base::Ref<Engine::Transform>& parent,
                                                        Engine::Vector3 localPosition,
                                                        Engine::Quaternion localRotation) {
    return Start(assetManager, {parent, localPosition, localRotation}, packageName, assetName);
}

std::shared_ptr<ILoadGameObjectHandle> InstantiateAsync(Framework::Asset::IAssetManager& assetManager,
                                                        const std::string& assetName,
                                                        const Base::Ref<Engine::Transform>& parent,
                                                        Engine::Vector3 localPosition,
                                                        Engine::Quaternion localRotation) {
    return Start(assetManager, {parent, localPosition, localRotation}, assetName);
}

}  // namespace EngineFramework::AssetManagerExtension
