#pragma once

#include <string>

#include "base/Any.h"
#include "base/Handle.h"

namespace Framework::Scene {

/// One request for a scene, from its queueing to its release. It is never reused. A failed load completes too, with an
/// `Error`, and so does one that a later main scene overtakes. Once released, it reads as not done.
class ISceneHandle : public Base::HandleOf<ISceneHandle> {
public:
    virtual const std::string& PackageName() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const Base::Any& UserData() const = 0;
    virtual bool IsMainScene() const = 0;
    virtual bool SuppendedLoad() const = 0;

    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// From the start of its load to its release.
    virtual bool IsValid() const = 0;
    /// The load has come as far as a suspended one gets.
    bool CanUnSuppended() const { return IsValid() && Progress() >= 0.9f; }

    virtual bool UnSuspend() = 0;
    /// Gives the scene back to the module. A second call does nothing.
    virtual void Release() = 0;
};

/// What the scene module needs of the engine.
class ISceneHelper : public virtual Base::Object {
public:
    /// Once, when a load has succeeded and the handle's listeners have run.
    virtual void StartScene(ISceneHandle& sceneHandle) = 0;
    virtual void SetActiveScene(ISceneHandle& sceneHandle) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Framework::Scene
