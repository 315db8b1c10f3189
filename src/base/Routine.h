#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

#include "base/Ref.h"
#include "base/Task.h"

namespace Base {

class Handle;

/// What a `Routine` can wait for, besides another routine, a handle and a task.
struct NextFrame {};
struct EndOfFrame {};
struct ScaledSeconds {
    double seconds = 0;
};

/// A stepwise routine: a coroutine that runs only when stepped, usually by `Component::StartRoutine`.
///
///     Base::Routine Blink() {
///         co_yield Base::ScaledSeconds{0.5};
///         co_yield handle;      // Goes straight on when it is done; ends the routine when it is released.
///         co_yield FadeOut();   // Another routine, to its end.
///     }
///
/// A member function ends once its object is gone. Arguments are taken by value.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Wait = std::variant<NextFrame, EndOfFrame, ScaledSeconds>;

    /// A routine that has finished.
    Routine() = default;
    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(mFrame, other.mFrame);
        return *this;
    }
    ~Routine();

    /// Runs up to the next wait. Returns false once the routine is over, and throws what escapes it.
    bool MoveNext();
    /// When it wants its next step. A routine that waits for a handle asks for every frame.
    Wait Current() const;
    /// Whether it ran to its end, rather than being cut short by a released handle or a destroyed owner.
    bool HasFinished() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : mFrame(frame) {}

    std::coroutine_handle<promise_type> mFrame;
};

class Routine::promise_type : Detail::CoroutineOwner {
public:
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) : CoroutineOwner(first) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { mError = std::current_exception(); }
    void await_transform(auto&&) = delete;  // A routine waits with co_yield.

    std::suspend_always yield_value(Wait wait);
    std::suspend_always yield_value(Routine inner);
    std::suspend_always yield_value(Task task);
    std::suspend_always yield_value(const std::shared_ptr<Handle>& handle);

private:
    friend class Routine;

    Wait mWait;
    bool mWaitsForTime = false;
    Routine mInner;
    Task mTask;
    Lifetime mHandle;
    std::exception_ptr mError;
};

}  // namespace Base
