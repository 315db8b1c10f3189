#pragma once

#include <utility>
#include <vector>

#include "game_logic/command/BaseSignal.h"

namespace GameLogic {

/// Carries typed arguments to its listeners, inside the call to `Dispatch`. An exception ends the dispatch.
///
///     struct TileDrawn : Signal<int, std::string> {};
template <class... Args>
class Signal : public BaseSignal {
public:
    using Signature = void(const Args&...);
    using Callback = Base::Delegate<Signature>;

    using BaseSignal::AddListener;
    using BaseSignal::AddOnce;
    using BaseSignal::Dispatch;
    using BaseSignal::RemoveListener;

    Base::LockedMulticast<Signature>& Listener() { return mListener; }
    Base::LockedMulticast<Signature>& OnceListener() { return mOnceListener; }

    /// Unlike an untyped callback, a typed one is called as often as it was added.
    void AddListener(Callback callback) { mListener.Add(std::move(callback)); }
    void AddOnce(Callback callback) { mOnceListener.Add(std::move(callback)); }
    /// Does not take back an `AddOnce`.
    void RemoveListener(const Callback& callback) { mListener.Remove(callback); }

    /// Calls the typed listeners, then the untyped ones.
    void Dispatch(Args... args) {
        if (!Notify(mListener, mOnceListener, args...)) return;
        if (BaseListener().IsEmpty() && OnceBaseListener().IsEmpty()) return;  // Boxing the arguments allocates.
        if constexpr (sizeof...(Args) == 0) {
            BaseSignal::Dispatch(std::nullopt);
        } else {
            BaseSignal::Dispatch(Arguments{Base::Any(std::forward<Args>(args))...});
        }
    }

    std::vector<Base::Type> GetTypes() const override { return {Base::Type::From(typeid(Args))...}; }

private:
    Base::LockedMulticast<Signature> mListener;
    Base::LockedMulticast<Signature> mOnceListener;
};

}  // namespace GameLogic
