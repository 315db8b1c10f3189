#pragma once

#include "base/Object.h"

namespace Framework {

/// One service of the framework. Only the registry calls these operations; everyone else sees the module's interface.
/// Someone may still hold a module after its `Shutdown`, so it stays safe to call.
class FrameworkModule : public virtual Base::Object {
protected:
    friend class FrameworkManager;

    /// Right after creation, before the module is registered.
    virtual void Init() {}
    /// Once every module of the start-up set exists.
    virtual void InitDone() {}
    virtual void Shutdown() {}
    /// Drops cached resources that are no longer in use.
    virtual void ReleaseUnused() {}
};

/// A module that is ticked once a frame.
class IUpdateModule : public virtual Base::Object {
protected:
    friend class FrameworkManager;

    /// The scaled and the unscaled length of the last frame.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
};

}  // namespace Framework
