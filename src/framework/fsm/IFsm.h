#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "framework/fsm/FsmBase.h"

namespace Framework::Fsm {

template <class T>
class IFsm;

/// The base of every state of a machine that a `T` owns. A state belongs to one machine at a time.
template <class T>
class FsmState : public FsmStateBase {
protected:
    FsmState() = default;

    IFsm<T>& Fsm() const { return static_cast<IFsm<T>&>(Machine()); }
};

/// A machine that a `T` owns. It only watches its owner, so the owner may hold it.
template <class T>
class IFsm : public FsmBase {
public:
    using StateList = std::vector<std::shared_ptr<FsmState<T>>>;

    Base::Type OwnerType() const final { return Base::Type::From(typeid(T)); }
    virtual Base::Ref<T> Owner() const = 0;
    std::shared_ptr<FsmState<T>> CurrentState() const { return std::static_pointer_cast<FsmState<T>>(Current()); }

    template <std::derived_from<FsmState<T>> TState>
    std::shared_ptr<TState> GetState() const {
        return std::static_pointer_cast<TState>(Find(Base::Type::From(typeid(TState))));
    }
    std::shared_ptr<FsmState<T>> GetState(Base::Type stateType) const {
        return std::static_pointer_cast<FsmState<T>>(FindChecked(stateType));
    }

    StateList GetAllStates() const {
        StateList states;
        GetAllStates(states);
        return states;
    }
    void GetAllStates(StateList& results) const {
        results.clear();
        for (const auto& state : States()) results.push_back(std::static_pointer_cast<FsmState<T>>(state));
    }

    /// False when the machine has a state of that class.
    bool AddState(const std::shared_ptr<FsmState<T>>& state) { return Add(state); }
    template <std::derived_from<FsmState<T>> TState>
    bool AddState() {
        return !HasState<TState>() && Add(std::make_shared<TState>());
    }

    /// False when the machine has no state of that class, or that state is current.
    bool RemoveState(const std::shared_ptr<FsmState<T>>& state) { return state && Remove(state->GetType()); }
    template <std::derived_from<FsmState<T>> TState>
    bool RemoveState() {
        return Remove(Base::Type::From(typeid(TState)));
    }

private:
    Base::Type StateBaseType() const final { return Base::Type::From(typeid(FsmState<T>)); }
};

}  // namespace Framework::Fsm
