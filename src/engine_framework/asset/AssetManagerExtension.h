/*
 * Offers template instantiation as free functions over the asset manager, in a direct and an
 * asynchronous form. Each form can be called with or without a package name, and the placement
 * defaults to no parent, a zero position and no rotation. An extra inline overload of each form
 * accepts a literal nullptr as the parent and forwards to the one that takes a reference.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine_framework/asset/ILoadGameObjectHandle.h"
#include "framework/asset/IAssetManager.h"

/// Loads a template and makes one instance of it, which keeps the template loaded for as long as it lives. Without a
/// parent it is a root of the active scene. Main thread only.
namespace EngineFramework::AssetManagerExtension {

/// Throws when the template can not be loaded or is broken.
Base::Ref<Engine::SceneObject> Instantiate(Framework::Asset::IAssetManager& assetManager,
                                           const std::string& packageName, const std::string& assetName,
                                           const Base::Ref<Engine::Transform>& parent = nullptr,
                                           Engine::Vector3 localPosition = Engine::Vector3(0),
                                           Engine::Quaternion localRotation = Engine::NoRotation);
// Takes the asset name alone. The third argument tells the overloads apart: a string makes the
// second one a package name, a transform makes it the asset name.
Base::Ref<Engine::SceneObject> Instantiate(Framework::Asset::IAssetManager& assetManager, const std::string& assetName,
                                           const Base::Ref<Engine::Transform>& parent = nullptr,
                                           Engine::Vector3 localPosition = Engine::Vector3(0),
                                           Engine::Quaternion localRotation = Engine::NoRotation);
// Settles calls such as Instantiate(assets, "Door", nullptr). A null pointer literal converts both
// to a string and to an empty reference, so without this exact match the call would be ambiguous
// between the two overloads above.
inline Base::Ref<Engine::SceneObject> Instantiate(Framework::Asset::IAssetManager& assetManager,
                                                  const std::string& assetName, std::nullptr_t,
                                                  Engine::Vector3 localPosition = Engine::Vector3(0),
                                                  Engine::Quaternion localRotation = Engine::NoRotation) {
    // The empty reference has to be typed. A plain nullptr here would select this same overload
    // again and never end.
    return Instantiate(assetManager, assetName, Base::Ref<Engine::Transform>(), localPosition, localRotation);
}

/// The handle is done on return when the template was loaded already.
std::shared_ptr<ILoadGameObjectHandle> InstantiateAsync(Framework::Asset::IAssetManager& assetManager,
                                                        const std::string& packageName, const std::string& assetName,
                                                        const Base::Ref<Engine::Transform>& parent = nullptr,
                                                        Engine::Vector3 localPosition = Engine::Vector3(0),
                                                        Engine::Quaternion localRotation = Engine::NoRotation);
// The form without a package name; the handle behaves as described above.
std::shared_ptr<ILoadGameObjectHandle> InstantiateAsync(Framework::Asset::IAssetManager& assetManager,
                                                        const std::string& assetName,
                                                        const Base::Ref<Engine::Transform>& parent = nullptr,
                                                        Engine::Vector3 localPosition = Engine::Vector3(0),
                                                        Engine::Quaternion localRotation = Engine::NoRotation);
// Needed for the same reason as the nullptr overload of Instantiate, and forwards with a typed
// empty reference in the same way.
inline std::shared_ptr<ILoadGameObjectHandle> InstantiateAsync(Framework::Asset::IAssetManager& assetManager,
                                                               const std::string& assetName, std::nullptr_t,
                                                               Engine::Vector3 localPosition = Engine::Vector3(0),
                                                               Engine::Quaternion localRotation = Engine::NoRotation) {
    return InstantiateAsync(assetManager, assetName, Base::Ref<Engine::Transform>(), localPosition, localRotation);
}

}  // namespace EngineFramework::AssetManagerExtension
