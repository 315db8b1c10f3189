#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/fsm/FsmStateBase.h"
#include "framework/reference_pool/IReference.h"

namespace Framework::Fsm {

/// A finite-state machine, whatever its owner: one state for each class, of which at most one is current, and named
/// slots for pooled records. A state may change or destroy the machine from any hook. Main thread only.
class FsmBase : public IReference {
public:
    /// "Owner.name", from the simple name of the owner's type. The module keeps a machine under it.
    static std::string FullNameOf(Base::Type ownerType, std::string_view name);

    const std::string& Name() const { return mName; }
    std::string FullName() const { return FullNameOf(OwnerType(), mName); }
    virtual Base::Type OwnerType() const = 0;

    int FsmStateCount() const { return static_cast<int>(mStates.size()); }
    bool IsRunning() const { return mCurrentState != nullptr; }
    /// The object may come back from the pool as another machine, which a `Base::Ref` tells apart.
    bool IsDestroyed() const { return mIsDestroyed; }
    /// In the order of their addition.
    std::vector<std::shared_ptr<IFsmState>> AllStates() const { return {mStates.begin(), mStates.end()}; }

    template <class TState>
    void Start() {
        Start(Base::Type::From(typeid(TState)));
    }
    void Start(Base::Type stateType);

    template <class TState>
    bool HasState() const {
        return Find(Base::Type::From(typeid(TState))) != nullptr;
    }
    bool HasState(Base::Type stateType) const { return FindChecked(stateType) != nullptr; }

    /// Makes the state current, leaves the old one, then enters whichever is current by then.
    template <class TState>
    void ChangeState() {
        ChangeState(Base::Type::From(typeid(TState)));
    }
    void ChangeState(Base::Type stateType);

    // A record in a slot belongs to the machine, which gives it back to the pool when it is replaced or removed.

    bool HasData(std::string_view name) const;
    /// Null for an empty slot, and for a record of another class.
    template <class TData>
    std::shared_ptr<TData> GetData(std::string_view name) const {
        return std::dynamic_pointer_cast<TData>(GetData(name));
    }
    std::shared_ptr<IReference> GetData(std::string_view name) const;
    template <class TData>
    void SetData(std::string_view name, std::shared_ptr<TData> data) {
        SetData(name, std::shared_ptr<IReference>(std::move(data)));
    }
    void SetData(std::string_view name, std::shared_ptr<IReference> data);
    bool RemoveData(std::string_view name);

protected:
    using State = std::shared_ptr<FsmStateBase>;

    void Init(std::string_view name, const std::vector<State>& states);
    void Clear() override;

    const State& Current() const { return mCurrentState; }
    const std::vector<State>& States() const { return mStates; }
    State Find(Base::Type stateType) const;
    State FindChecked(Base::Type stateType) const;
    bool Add(const State& state);
    bool Remove(Base::Type stateType);

private:
    friend class FsmManager;
    friend class FsmStateBase;

    /// The class that every state of this machine derives from.
    virtual Base::Type StateBaseType() const = 0;
    /// False when the machine is being destroyed already.
    bool Destroy();

    std::string mName;
    std::vector<State> mStates;
    std::map<std::string, std::shared_ptr<IReference>, std::less<>> mDatas;
    State mCurrentState;
    bool mIsDestroyed = true;
    bool mIsDestroying = false;
};

}  // namespace Framework::Fsm
