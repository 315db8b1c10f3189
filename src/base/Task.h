#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>

#include "base/Object.h"

namespace Base {

namespace Detail {

struct TaskState;

/// A coroutine's owner is its first argument when that is an `Object`: for a member function, `*this`.
struct CoroutineOwner {
    CoroutineOwner() = default;
    template <class First, class... Rest>
    explicit CoroutineOwner(First& first, Rest&...) {
        if constexpr (std::derived_from<First, Object>) owner = Lifetime(first);
    }

    Lifetime owner;
};

}  // namespace Detail

/// Something that ends later, without a result: `co_await handle->Task()`. A function that returns `Task` is a
/// coroutine that starts at once and is resumed on the main thread, inside the completion of what it awaits.
///
/// It is destroyed instead of resumed when what it awaits is abandoned (a released handle), or when it is a member
/// function and its object is gone. An exception that escapes it is reported, and rethrown in whatever awaits it.
/// Coroutines take their arguments by value, and are never lambdas with captures.
class Task {
public:
    class promise_type;
    class Awaiter;

    /// A task that is complete.
    Task() = default;

    bool IsCompleted() const;
    /// It will never complete.
    bool IsAbandoned() const;

    Awaiter operator co_await() const;

    /// Destroys the waiting coroutines whose owner is gone. The frame loop calls it once a frame.
    static void DestroyOrphans();
    /// Destroys every waiting coroutine, at the end of the application.
    static void DestroyAll();

private:
    friend class TaskSource;

    explicit Task(std::shared_ptr<Detail::TaskState> state) : mState(std::move(state)) {}

    std::shared_ptr<Detail::TaskState> mState;
};

/// The completing side of a `Task`. Dropping it uncompleted abandons the task.
class TaskSource {
public:
    TaskSource();
    TaskSource(const TaskSource&) = delete;
    TaskSource& operator=(const TaskSource&) = delete;
    ~TaskSource();

    Base::Task Task() const { return Base::Task(mState); }
    /// Resumes the waiting coroutines in their order. One of them may destroy this source, and with it the others.
    void Complete();

private:
    std::shared_ptr<Detail::TaskState> mState;
};

class Task::promise_type {
public:
    promise_type() : promise_type(Detail::CoroutineOwner()) {}
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) : promise_type(Detail::CoroutineOwner(first)) {}
    ~promise_type();

    Task get_return_object() { return Task(mState); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() { mHasEnded = true; }
    void unhandled_exception();

private:
    friend class Awaiter;

    explicit promise_type(Detail::CoroutineOwner&& owner);

    std::shared_ptr<Detail::TaskState> mState;
    std::exception_ptr mInherited;  // Came from an awaited task, which has reported it.
    bool mHasEnded = false;
};

class Task::Awaiter {
public:
    explicit Awaiter(std::shared_ptr<Detail::TaskState> awaited) : mAwaited(std::move(awaited)) {}

    bool await_ready() const noexcept { return !mAwaited; }
    bool await_suspend(std::coroutine_handle<promise_type> waiter);
    void await_resume() const;

private:
    std::shared_ptr<Detail::TaskState> mAwaited;
    promise_type* mWaiter = nullptr;
};

inline Task::Awaiter Task::operator co_await() const {
    return Awaiter(mState);
}

}  // namespace Base
