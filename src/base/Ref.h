#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "base/Errors.h"
#include "base/Object.h"

namespace Base {

/// A reference that does not own. It tests false once its target is freed, destroyed or back in its pool, and throws
/// `NullError` when followed then. Work that completes later holds one to the use of the pooled handle that it serves.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : mTarget(target) {
        if (target) mLifetime = Lifetime(*target);
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return mLifetime.IsAlive(); }
    /// It had a target, and that is gone.
    bool HasEnded() const { return mLifetime.HasEnded(); }
    /// The target, or null. The pointer is for immediate use, not for keeping.
    T* Get() const { return mLifetime.IsAlive() ? mTarget : nullptr; }
    /// The target, kept from being freed while the result lives; or null.
    std::shared_ptr<T> Lock() const {
        auto held = mLifetime.Lock();
        return held ? std::shared_ptr<T>(std::move(held), mTarget) : nullptr;
    }

    T* operator->() const {
        if (!mLifetime.IsAlive()) {
            throw NullError(mTarget ? "The referenced object has been destroyed." : "The reference is null.");
        }
        return mTarget;
    }
    T& operator*() const { return *operator->(); }

    /// The target as another class, or null.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Dead references equal null and each other, so a `Ref` makes a poor map key.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    Lifetime mLifetime;
    T* mTarget = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(const std::shared_ptr<T>&) -> Ref<T>;

}  // namespace Base
