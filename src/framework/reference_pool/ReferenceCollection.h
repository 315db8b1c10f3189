#pragma once

#include <concepts>
#include <memory>

#include "base/Queue.h"
#include "base/SpinLock.h"
#include "base/TypeOf.h"
#include "framework/base/FrameworkException.h"
#include "framework/reference_pool/IReference.h"

namespace Framework {

template <class T>
concept Poolable = std::derived_from<T, IReference> && std::is_default_constructible_v<T>;

/// The free records of one class, oldest first, with counters for diagnostics. Any thread.
class ReferenceCollection {
public:
    explicit ReferenceCollection(Base::Type referenceType) : mReferenceType(referenceType) {}

    Base::Type ReferenceType() const { return mReferenceType; }
    int UnusedReferenceCount() const;
    int UsingReferenceCount() const;
    int AcquireReferenceCount() const { return Read().acquired; }
    int ReleaseReferenceCount() const { return Read().released; }
    int AddReferenceCount() const { return Read().added; }
    int RemoveReferenceCount() const { return Read().removed; }

    template <Poolable T>
    std::shared_ptr<T> Acquire() {
        CheckType(Base::TypeOf<T>());
        return AcquireAs<T>();
    }
    std::shared_ptr<IReference> Acquire();
    void Release(std::shared_ptr<IReference> reference);

    template <Poolable T>
    void Add(int count) {
        CheckType(Base::TypeOf<T>());
        Add(count);
    }
    void Add(int count);
    void Remove(int count);
    void RemoveAll();

private:
    friend class ReferencePool;

    // Unsigned, because they wrap in a long run.
    struct Counters {
        unsigned acquired = 0;
        unsigned released = 0;
        unsigned added = 0;
        unsigned removed = 0;
    };

    void CheckType(Base::Type type) const {
        if (type != mReferenceType) throw FrameworkException("Type is invalid.");
    }
    // For a collection of T, as the pool's own for T are.
    template <Poolable T>
    std::shared_ptr<T> AcquireAs() {
        if constexpr (requires(IReference* record) { static_cast<T*>(record); }) {
            return std::static_pointer_cast<T>(Acquire());
        } else {
            return std::dynamic_pointer_cast<T>(Acquire());
        }
    }
    Counters Read() const;
    std::shared_ptr<IReference> Make();
    void Recycle(std::shared_ptr<IReference>&& reference);
    void Forget();

    const Base::Type mReferenceType;
    mutable Base::SpinLock mLock;
    Base::Queue<std::shared_ptr<IReference>> mReferences;
    Counters mCounters;
    bool mIsTouched = false;  // Since it was made or forgotten.
    bool mIsShared = false;   // One of the pool's own, which live for the whole process.
};

}  // namespace Framework
