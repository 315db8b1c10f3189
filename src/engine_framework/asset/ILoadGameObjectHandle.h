#pragma once

#include "base/Handle.h"
#include "platform/engine/SceneObject.h"

namespace EngineFramework {

/// An instance that is made once its template has loaded. It is not pooled and needs no release.
class ILoadGameObjectHandle : public Base::Handle {
public:
    /// Null until done, and after a failure.
    virtual Base::Ref<Engine::SceneObject> GameObject() const = 0;
    /// Its listeners receive the instance.
    Base::CompletionEvent<Base::Ref<Engine::SceneObject>>& Completed() { return mCompleted; }
    /// Gives up a load that is under way: the handle never completes, and what waits for it is destroyed.
    virtual void Cancle() = 0;

private:
    Base::CompletionEvent<Base::Ref<Engine::SceneObject>> mCompleted{
        *this, [](Base::Handle& handle) { return static_cast<ILoadGameObjectHandle&>(handle).GameObject(); }};
};

}  // namespace EngineFramework
