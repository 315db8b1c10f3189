#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Base {

class Type;

/// The root of every class that has an identity: interfaces, components, modules, handles and pooled records.
/// Derive from it virtually. A `Ref` to an object, or a `Delegate` bound to one, ends with the object's current use:
/// when it is freed, destroyed by its scene, or given back to its pool.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) : enable_shared_from_this() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// The most derived class.
    Type GetType() const;
    /// The full name of the class, unless the class knows better.
    virtual std::string ToString() const;
    /// False once destroyed, and while resting in a pool.
    bool IsAlive() const { return (mUse.load(std::memory_order_relaxed) & 1) == 0; }

protected:
    /// Ends the current use. Returns false when it was over already, so that of several threads that end one use at
    /// once, exactly one goes on.
    bool EndUse() { return (mUse.fetch_or(1, std::memory_order_acq_rel) & 1) == 0; }
    /// Starts another use; references to earlier ones stay dead.
    void BeginUse() { mUse.store((mUse.load(std::memory_order_relaxed) | 1) + 1, std::memory_order_relaxed); }
    /// Its owner promises not to free it while any callback runs, which spares each callback the price of holding it.
    void MarkOutlivesCallbacks() { mOutlivesCallbacks = true; }

private:
    friend class Lifetime;

    std::atomic<std::uint32_t> mUse = 0;  // Odd between two uses.
    bool mOutlivesCallbacks = false;
    // Stands in for the owner of an object that no shared_ptr owns, so that it can be watched all the same.
    mutable std::shared_ptr<const Object> mAnchor;
};

/// Watches one use of an object without owning it. `Ref`, `Delegate`, `Any` and the coroutines stand on it.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Object& object);

    /// Whether anything was ever watched.
    bool IsSet() const { return mObject != nullptr; }
    bool IsAlive() const { return !mOwner.expired() && IsSameUse(); }
    /// Watched something, and that is over.
    bool HasEnded() const { return IsSet() && !IsAlive(); }

    /// Whether `Lock` makes a difference to a call.
    bool NeedsHolding() const { return mNeedsHolding; }
    /// Keeps a shared object from being freed while the result lives. Null once the use is over.
    std::shared_ptr<const Object> Lock() const {
        auto held = mOwner.lock();
        if (held && !IsSameUse()) held.reset();
        return held;
    }

private:
    bool IsSameUse() const { return mObject->mUse.load(std::memory_order_relaxed) == mUse; }

    std::weak_ptr<const Object> mOwner;
    const Object* mObject = nullptr;
    std::uint32_t mUse = 0;
    bool mNeedsHolding = false;
};

/// The shared_ptr that owns `object`, as `Share(*this)`. Throws std::bad_weak_ptr when none does.
template <class T>
std::shared_ptr<T> Share(T& object) {
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

}  // namespace Base
