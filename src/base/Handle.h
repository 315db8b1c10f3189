#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Multicast.h"
#include "base/Routine.h"
#include "base/Task.h"

namespace Base {

/// Whether what awaits a handle resumes before its listeners are called, which is the rule, or after them.
enum class CompletionOrder { AwaitersFirst, ListenersFirst };

/// A result that the caller receives at once and that completes later, exactly once. It can be listened to
/// (`HandleOf::Completed`), awaited (`co_await handle->Task()`) and waited for by a routine (`co_yield handle`).
/// Every handle and operation of the client completes through this class. Main thread only; owned by a shared_ptr.
class Handle : public virtual Object {
public:
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool IsDone() const { return mIsDone; }
    /// Empty unless the work failed.
    const std::string& Error() const { return mError; }
    /// Complete when the handle is done, and abandoned when it is released before that.
    Base::Task Task();

    /// True while there is still something to wait for.
    bool MoveNext() const { return !mIsDone; }
    /// A routine that ends when the handle is done.
    Routine GetEnumerator();

protected:
    Handle() = default;

    /// Marks the handle done, resumes what awaits it, then calls the listeners (or the other way round, as `order`
    /// says); store the result first. Does nothing when it is done already or rests in its pool. What a listener throws
    /// is reported, and the others still run. Once one of them releases the handle, the rest are dropped.
    void Complete(std::string error = {}, CompletionOrder order = CompletionOrder::AwaitersFirst);
    /// Back to not done, with no error and no listeners. What awaits it is destroyed. A pooled handle's `Clear` calls
    /// this, and so does the cancelling of any other.
    void ResetCompletion();
    /// Calls the listeners that wait, as completion would, but keeps them and leaves the handle as it is. Does nothing
    /// once it rests in its pool; once a listener releases it, the rest are not called.
    void CallListeners();
    /// Rewrites the text alone, without completing.
    void SetError(std::string error) { mError = std::move(error); }

private:
    template <class Argument>
    friend class CompletionEvent;

    class Listeners {
    public:
        explicit Listeners(Handle& handle) : mHandle(handle), mNext(std::exchange(handle.mListeners, this)) {}
        /// `keep` leaves the listeners in place for the completion.
        virtual void Raise(bool keep) = 0;
        virtual void Clear() = 0;

        Handle& mHandle;
        Listeners* mNext;

    protected:
        ~Listeners() = default;
    };

    bool mIsDone = false;
    std::uint32_t mRound = 0;  // Tells a completion under way that the handle was reset beneath it.
    std::string mError;
    std::unique_ptr<TaskSource> mSource;
    Listeners* mListeners = nullptr;  // Members of derived classes, the most derived first.
};

/// A list of a handle's listeners, as a member of that handle. One added after completion is called inside the `Add`.
template <class Argument>
class CompletionEvent final : Handle::Listeners {
public:
    using Listener = Delegate<void(Argument)>;

    /// `argument` gives what the listeners receive.
    CompletionEvent(Handle& handle, Argument (*argument)(Handle&)) : Listeners(handle), mArgument(argument) {}

    void Add(Listener listener) {
        if (!mHandle.IsDone()) {
            if (mHandle.IsAlive()) mList.Add(std::move(listener));
        } else if (listener) {
            const auto held = mHandle.shared_from_this();
            listener(mArgument(mHandle));
        }
    }
    void Remove(const Listener& listener) { mList.Remove(listener); }

private:
    void Raise(bool keep) override {
        const auto round = mHandle.mRound;
        mList.ForEach([&](const Listener& listener) {
            if (mHandle.mRound == round) RunReported([&] { listener(mArgument(mHandle)); });
        });
        if (!keep && mHandle.mRound == round) mList.Clear();
    }
    void Clear() override { mList.Clear(); }

    Argument (*mArgument)(Handle&);
    Multicast<void(Argument)> mList;
};

/// A handle whose `Completed` listeners receive it as `Self&`: `class IHttpHandle : public HandleOf<IHttpHandle>`.
/// `Parent` is for a handle that refines another; its own listeners then run before the parent's.
template <class Self, class Parent = Handle>
class HandleOf : public Parent {
public:
    CompletionEvent<Self&>& Completed() { return mCompleted; }

protected:
    using Parent::Parent;

private:
    CompletionEvent<Self&> mCompleted{*this, [](Handle& handle) -> Self& { return static_cast<Self&>(handle); }};
};

}  // namespace Base
