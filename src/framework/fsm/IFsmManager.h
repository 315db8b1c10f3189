#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/fsm/Fsm.h"

namespace Framework::Fsm {

/// Makes, finds and destroys finite-state machines, by the type of their owner and their name. Main thread only.
///
///     auto fsm = fsms->CreateFsm<Table>("round", this, {std::make_shared<Deal>(), std::make_shared<Play>()});
///     fsm->Start<Deal>();
class IFsmManager : public virtual Base::Object {
public:
    virtual int Count() const = 0;

    template <class T>
    bool HasFsm(std::string_view name = {}) const {
        return HasFsm(Base::Type::From(typeid(T)), name);
    }
    bool HasFsm(Base::Type ownerType, std::string_view name = {}) const { return GetFsm(ownerType, name) != nullptr; }

    template <class T>
    std::shared_ptr<IFsm<T>> GetFsm(std::string_view name = {}) const {
        return std::dynamic_pointer_cast<IFsm<T>>(GetFsm(Base::Type::From(typeid(T)), name));
    }
    virtual std::shared_ptr<FsmBase> GetFsm(Base::Type ownerType, std::string_view name = {}) const = 0;

    /// In the order of their creation.
    virtual std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const = 0;
    void GetAllFsms(std::vector<std::shared_ptr<FsmBase>>& results) const { results = GetAllFsms(); }

    /// Every state gets its `OnInit`, and none is current yet.
    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsm(std::string_view name, std::type_identity_t<Base::Ref<T>> owner,
                                       const typename IFsm<T>::StateList& states) {
        CheckFree(FsmBase::FullNameOf(Base::Type::From(typeid(T)), name));
        auto fsm = Fsm<T>::Create(name, std::move(owner), states);
        Add(fsm);
        return fsm;
    }

    // False when there is no such machine.
    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return DestroyFsm(Base::Type::From(typeid(T)), name);
    }
    bool DestroyFsm(Base::Type ownerType, std::string_view name = {}) {
        const auto fsm = GetFsm(ownerType, name);
        return fsm && DestroyFsm(fsm);
    }
    template <class T>
    bool DestroyFsm(const std::shared_ptr<IFsm<T>>& fsm) {
        return DestroyFsm(std::shared_ptr<FsmBase>(fsm));
    }
    virtual bool DestroyFsm(std::shared_ptr<FsmBase> fsm) = 0;

protected:
    virtual void CheckFree(const std::string& key) const = 0;
    virtual void Add(std::shared_ptr<FsmBase> fsm) = 0;
};

}  // namespace Framework::Fsm
