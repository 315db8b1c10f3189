#include "base/Routine.h"

#include "base/Handle.h"

namespace Base {

Routine::~Routine() {
    if (mFrame) mFrame.destroy();
}

bool Routine::MoveNext() {
    while (mFrame && !mFrame.done()) {
        auto& promise = mFrame.promise();
        const auto owner = promise.owner.Lock();
        if (promise.owner.HasEnded() || promise.mHandle.HasEnded() || promise.mTask.IsAbandoned()) return false;

        promise.mWait = NextFrame();
        if (!promise.mTask.IsCompleted()) return true;
        if (promise.mInner.MoveNext()) {
            promise.mWait = promise.mInner.Current();
            return true;
        }
        if (!promise.mInner.HasFinished() || promise.owner.HasEnded()) return false;

        promise.mInner = {};
        promise.mHandle = {};
        mFrame.resume();
        if (promise.mError) std::rethrow_exception(promise.mError);
        if (std::exchange(promise.mWaitsForTime, false)) return true;
    }
    return false;
}

Routine::Wait Routine::Current() const {
    return mFrame ? mFrame.promise().mWait : Wait();
}

bool Routine::HasFinished() const {
    return !mFrame || (mFrame.done() && !mFrame.promise().mError);
}

std::suspend_always Routine::promise_type::yield_value(Wait wait) {
    mWait = wait;
    mWaitsForTime = true;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine inner) {
    mInner = std::move(inner);
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Task task) {
    mTask = std::move(task);
    return {};
}

std::suspend_always Routine::promise_type::yield_value(const std::shared_ptr<Handle>& handle) {
    if (!handle) return yield_value(NextFrame());
    mHandle = Lifetime(*handle);
    return yield_value(handle->Task());
}

}  // namespace Base
