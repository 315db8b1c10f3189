#pragma once

#include <optional>
#include <vector>

#include "base/LockedMulticast.h"
#include "game_logic/command/Arguments.h"

namespace GameLogic {

/// The untyped face of a signal, for listeners that serve signals of any kind.
class IBaseSignal : public virtual Base::Object {
public:
    /// A signal without arguments passes none, rather than an empty list.
    using BaseSignature = void(IBaseSignal& signal, const std::optional<Arguments>& args);
    using BaseCallback = Base::Delegate<BaseSignature>;

    /// Calls the untyped listeners only.
    virtual void Dispatch(const std::optional<Arguments>& args) = 0;
    /// Both skip a callback that is in their list already, and throw std::invalid_argument for an empty one.
    virtual void AddListener(BaseCallback callback) = 0;
    virtual void AddOnce(BaseCallback callback) = 0;
    /// Does not take back an `AddOnce`.
    virtual void RemoveListener(const BaseCallback& callback) = 0;
    virtual std::vector<Base::Type> GetTypes() const = 0;
};

/// What every `Signal` derives from. Main thread only, but any thread may subscribe through the events.
class BaseSignal : public IBaseSignal {
public:
    Base::LockedMulticast<BaseSignature>& BaseListener() { return mBaseListener; }
    Base::LockedMulticast<BaseSignature>& OnceBaseListener() { return mOnceBaseListener; }

    void Dispatch(const std::optional<Arguments>& args) final;
    void AddListener(BaseCallback callback) final;
    void AddOnce(BaseCallback callback) final;
    void RemoveListener(const BaseCallback& callback) final;
    std::vector<Base::Type> GetTypes() const override { return {}; }

protected:
    /// Calls one face's two lists and empties the second. Returns false when a callback destroyed the signal.
    template <class List, class... Args>
    bool Notify(List& listeners, List& onceListeners, Args&... args) {
        if (!mLifetime.IsAlive()) mLifetime = Base::Lifetime(*this);
        const auto self = mLifetime;
        const auto call = [&](const auto& callback) {
            if (self.IsAlive()) callback(args...);
        };
        listeners.Snapshot().ForEach(call);
        if (self.IsAlive()) onceListeners.Snapshot().ForEach(call);
        if (self.IsAlive()) onceListeners.Clear();
        return self.IsAlive();
    }

private:
    Base::LockedMulticast<BaseSignature> mBaseListener;
    Base::LockedMulticast<BaseSignature> mOnceBaseListener;
    Base::Lifetime mLifetime;  // Its own: a copy costs a dispatch less than starting to watch.
};

}  // namespace GameLogic
