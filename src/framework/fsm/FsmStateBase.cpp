#include "framework/fsm/FsmStateBase.h"

#include "base/Format.h"
#include "framework/base/FrameworkException.h"
#include "framework/fsm/FsmBase.h"

namespace Framework::Fsm {

bool FsmStateBase::IsRunning() const {
    return mFsm && mFsm->mCurrentState.get() == this;
}

void FsmStateBase::ChangeState(Base::Type stateType) {
    auto& fsm = Machine();
    if (!stateType) throw FrameworkException("State type is invalid.");
    if (!stateType.IsAssignableTo(fsm.StateBaseType())) {
        throw FrameworkException(Base::Format("State type '{0}' is invalid.", stateType.FullName()));
    }
    fsm.ChangeState(stateType);
}

FsmBase& FsmStateBase::Machine() const {
    if (!mFsm) throw FrameworkException("FSM is invalid.");
    return *mFsm;
}

}  // namespace Framework::Fsm
