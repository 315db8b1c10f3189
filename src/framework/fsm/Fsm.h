#pragma once

#include "framework/fsm/IFsm.h"
#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Fsm {

/// The pooled machine behind `IFsm<T>`. `IFsmManager` makes and destroys it.
template <class T>
class Fsm final : public IFsm<T> {
public:
    static std::shared_ptr<Fsm> Create(std::string_view name, Base::Ref<T> owner,
                                       const typename IFsm<T>::StateList& states) {
        if (!owner) throw FrameworkException("FSM owner is invalid.");
        auto fsm = ReferencePool::Acquire<Fsm>();
        fsm->mOwner = std::move(owner);
        fsm->Init(name, {states.begin(), states.end()});
        return fsm;
    }

    Base::Ref<T> Owner() const override { return mOwner; }

private:
    void Clear() override {
        mOwner = nullptr;
        FsmBase::Clear();
    }

    Base::Ref<T> mOwner;
};

}  // namespace Framework::Fsm
