#pragma once

#include "base/Ref.h"
#include "base/Type.h"

namespace Framework::Fsm {

class FsmBase;

/// A state of a machine, whatever its owner.
class IFsmState : public virtual Base::Object {
public:
    /// Whether this is its machine's current state.
    virtual bool IsRunning() const = 0;
};

/// All of `FsmState<T>` that needs no `T`. What a hook throws reaches whoever caused the change.
class FsmStateBase : public IFsmState {
public:
    bool IsRunning() const override;

protected:
    /// It was added to a machine.
    virtual void OnInit() {}
    virtual void OnEnter() {}
    /// The next state is current already, unless the machine is being destroyed.
    virtual void OnExit(bool /*isShutdown*/) {}
    /// It is removed, or its machine destroyed.
    virtual void OnDestroy() {}

    template <class TState>
    void ChangeState() {
        ChangeState(Base::Type::From(typeid(TState)));
    }
    void ChangeState(Base::Type stateType);

    /// Throws `FrameworkException` before the state is added, and once its machine is destroyed.
    FsmBase& Machine() const;

private:
    friend class FsmBase;

    Base::Ref<FsmBase> mFsm;
    bool mIsLeaving = false;  // While its OnDestroy runs on removal, when it is listed still but can not be entered.
};

}  // namespace Framework::Fsm
