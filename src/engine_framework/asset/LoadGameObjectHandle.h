#pragma once

#include <memory>
#include <string>

#include "engine_framework/asset/GameObjectRef.h"
#include "engine_framework/asset/ILoadGameObjectHandle.h"

namespace EngineFramework {

/// Owns the template's handle while it loads, then passes it to the instance. The placement is read only then. Its
/// `Completed` listeners receive the instance before what awaits its `Task` resumes.
class LoadGameObjectHandle final : public ILoadGameObjectHandle {
public:
    Base::Ref<Engine::SceneObject> GameObject() const override { return mGameObject; }
    void Cancle() override;
    using Base::Handle::SetError;

    /// A parent that is destroyed before the template has loaded fails the load.
    Base::Ref<Engine::Transform> Parent() const { return mParent; }
    void SetParent(Base::Ref<Engine::Transform> parent) { mParent = std::move(parent); }
    Engine::Vector3 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Engine::Vector3 position) { mLocalPosition = position; }
    Engine::Quaternion LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(Engine::Quaternion rotation) { mLocalRotation = rotation; }

    /// Takes the load over, and makes the instance when it ends: inside this call when it has ended already.
    void Init(std::shared_ptr<TemplateHandle> assetHandle);
    void LoadComplete(Base::Ref<Engine::SceneObject> go, std::string error);

private:
    void OnTemplateLoaded();

    Base::Ref<TemplateHandle> mAssetHandle;  // The pending load keeps itself and this object alive.
    Base::Ref<Engine::SceneObject> mGameObject;
    Base::Ref<Engine::Transform> mParent;
    Engine::Vector3 mLocalPosition{0};
    Engine::Quaternion mLocalRotation = Engine::NoRotation;
};

}  // namespace EngineFramework
