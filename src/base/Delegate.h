#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Errors.h"
#include "base/Object.h"

namespace Base {

template <class Signature>
class Delegate;

/// A comparable callback. Two are equal when they call the same function on the same target; a lambda equals its own
/// copies. Only a lambda with captures allocates.
///
///     Delegate<void(int)> a = &FreeFunction;
///     Delegate<void(int)> b = {this, &Window::OnScore};       // Skipped once *this is gone.
///     Delegate<void(int)> c = {this, [this](int n) { ... }};  // Likewise.
///     Delegate<void(int)> d = [shared](int n) { ... };        // Always called: it must own what it captures.
///
/// A skipped delegate returns a default value. A callback may overwrite or destroy the delegate that is calling it.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable, class Stored = std::decay_t<Callable>>
        requires(!std::same_as<Stored, Delegate> && !std::is_member_pointer_v<Stored> &&
                 std::is_invocable_r_v<Result, Stored&, Args...>)
    Delegate(Callable&& callable) {
        if constexpr (std::is_pointer_v<Stored>) {
            const Stored function = callable;
            if (!function) return;
            mFunction = Pack(function);
            mInvoke = [](void*, const Packed& packed, Args&&... args) {
                return static_cast<Result>(Unpack<Stored>(packed)(std::forward<Args>(args)...));
            };
        } else if constexpr (std::is_empty_v<Stored> && std::is_default_constructible_v<Stored>) {
            mInvoke = [](void*, const Packed&, Args&&... args) {
                return static_cast<Result>(Stored()(std::forward<Args>(args)...));
            };
            mFunction = Pack(mInvoke);
        } else {
            mState = std::make_shared<Stored>(std::forward<Callable>(callable));
            mTarget = mState.get();
            mInvoke = [](void* target, const Packed&, Args&&... args) {
                return static_cast<Result>((*static_cast<Stored*>(target))(std::forward<Args>(args)...));
            };
        }
    }

    /// A member function. The target is not kept alive, except during a call.
    template <class Target, class Function, class Class>
        requires std::is_invocable_r_v<Result, Function Class::*, Target*, Args...>
    Delegate(Target* target, Function Class::* method) {
        static_assert(std::derived_from<Target, Object>,
                      "A delegate can only tell that its target is gone when the target derives from Base::Object.");
        if (!target) throw NullError("The delegate's target is null.");
        mOwner = Lifetime(*target);
        mTarget = const_cast<Class*>(static_cast<const Class*>(target));
        mFunction = Pack(method);
        mInvoke = [](void* object, const Packed& packed, Args&&... args) {
            const auto function = Unpack<Function Class::*>(packed);
            return static_cast<Result>((static_cast<Class*>(object)->*function)(std::forward<Args>(args)...));
        };
    }

    /// A callable that is skipped once `owner` is gone.
    template <class Callable>
        requires(!std::is_member_pointer_v<std::decay_t<Callable>> &&
                 std::is_invocable_r_v<Result, std::decay_t<Callable>&, Args...>)
    Delegate(const Object* owner, Callable&& callable)
        : Delegate([inner = std::forward<Callable>(callable)](Args... args) mutable -> Result {
              return static_cast<Result>(inner(std::forward<Args>(args)...));
          }) {
        if (!owner) throw NullError("The delegate's owner is null.");
        mOwner = Lifetime(*owner);
    }

    Delegate(const Delegate&) = default;
    Delegate(Delegate&& other) noexcept { Swap(other); }
    Delegate& operator=(Delegate other) noexcept {
        Swap(other);
        return *this;
    }

    explicit operator bool() const { return mInvoke != nullptr; }
    /// Bound to an object whose use is over.
    bool IsDead() const { return mOwner.HasEnded(); }

    Result operator()(Args... args) const {
        const auto state = mState;
        return CallKept(std::forward<Args>(args)...);
    }

    /// The same call, for a caller that keeps this delegate, or what it is moved to, until the call returns, as a list
    /// that calls a snapshot of itself does. That spares the call the price of holding its state.
    Result CallKept(Args... args) const {
        if (!mInvoke) throw std::bad_function_call();
        if (!mOwner.NeedsHolding()) {
            if (!mOwner.HasEnded()) return mInvoke(mTarget, mFunction, std::forward<Args>(args)...);
        } else if (const auto owner = mOwner.Lock()) {
            return mInvoke(mTarget, mFunction, std::forward<Args>(args)...);
        }
        if constexpr (std::is_default_constructible_v<Result>) {
            return Result();
        } else if constexpr (!std::is_void_v<Result>) {
            throw NullError("The delegate's target has been destroyed.");
        }
    }

    /// A dead delegate never equals a live one, not even one bound to a newer object at the same address.
    bool operator==(const Delegate& other) const {
        return mTarget == other.mTarget && mFunction == other.mFunction && IsDead() == other.IsDead();
    }

private:
    using Packed = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Function>
    static Packed Pack(Function function) {
        static_assert(sizeof(Function) <= sizeof(Packed));
        Packed packed{};
        std::memcpy(packed.data(), static_cast<const void*>(&function), sizeof function);
        return packed;
    }

    template <class Function>
    static Function Unpack(const Packed& packed) {
        Function function;
        std::memcpy(static_cast<void*>(&function), packed.data(), sizeof function);
        return function;
    }

    void Swap(Delegate& other) noexcept {
        std::swap(mInvoke, other.mInvoke);
        std::swap(mTarget, other.mTarget);
        std::swap(mFunction, other.mFunction);
        std::swap(mState, other.mState);
        std::swap(mOwner, other.mOwner);
    }

    Result (*mInvoke)(void* target, const Packed& function, Args&&... args) = nullptr;
    void* mTarget = nullptr;
    Packed mFunction{};
    std::shared_ptr<void> mState;
    Lifetime mOwner;
};

using Action = Delegate<void()>;

}  // namespace Base
