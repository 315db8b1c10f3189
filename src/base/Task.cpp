#include "base/Task.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Immortal.h"

namespace Base {

struct Detail::TaskState {
    enum class Status { Pending, Completed, Abandoned };

    Status status = Status::Pending;
    bool isSourceGone = false;
    std::exception_ptr error;
    std::vector<std::shared_ptr<TaskState>> waiters;

    // Of a coroutine's own task.
    Lifetime owner;
    std::coroutine_handle<> suspended;
};

namespace {

using Detail::TaskState;
using Status = TaskState::Status;

std::vector<std::shared_ptr<TaskState>>& Suspended() {
    static Immortal<std::vector<std::shared_ptr<TaskState>>> suspended;
    return *suspended;
}

void Wake(const std::shared_ptr<TaskState>& waiter, bool mayResume) {
    const auto frame = std::exchange(waiter->suspended, nullptr);
    if (!frame) return;
    std::erase(Suspended(), waiter);
    const auto owner = waiter->owner.Lock();
    if (mayResume && (owner || !waiter->owner.IsSet())) {
        frame.resume();
    } else {
        frame.destroy();
    }
}

void Settle(std::shared_ptr<TaskState> state, Status status) {
    if (state->status != Status::Pending) return;
    state->status = status;
    for (const auto& waiter : std::exchange(state->waiters, {})) {
        Wake(waiter, status == Status::Completed && !state->isSourceGone);
    }
}

template <class Predicate>
void DestroyWhere(Predicate predicate) {
    // Destroying one may destroy or start others, so each search begins anew.
    auto& suspended = Suspended();
    for (auto found = std::ranges::find_if(suspended, predicate); found != suspended.end();
         found = std::ranges::find_if(suspended, predicate)) {
        Wake(std::shared_ptr(*found), false);
    }
}

}  // namespace

bool Task::IsCompleted() const {
    return !mState || mState->status == Status::Completed;
}

bool Task::IsAbandoned() const {
    return mState && mState->status == Status::Abandoned;
}

void Task::DestroyOrphans() {
    DestroyWhere([](const auto& state) { return state->owner.HasEnded(); });
}

void Task::DestroyAll() {
    DestroyWhere([](const auto&) { return true; });
}

TaskSource::TaskSource() : mState(std::make_shared<TaskState>()) {}

TaskSource::~TaskSource() {
    mState->isSourceGone = true;
    Settle(mState, Status::Abandoned);
}

void TaskSource::Complete() {
    Settle(mState, Status::Completed);
}

Task::promise_type::promise_type(Detail::CoroutineOwner&& owner) : mState(std::make_shared<TaskState>()) {
    mState->owner = std::move(owner.owner);
}

Task::promise_type::~promise_type() {
    Settle(mState, mHasEnded ? Status::Completed : Status::Abandoned);
}

void Task::promise_type::unhandled_exception() {
    mHasEnded = true;
    mState->error = std::current_exception();
    if (mState->error != mInherited) ReportException(mState->error);
}

bool Task::Awaiter::await_suspend(std::coroutine_handle<promise_type> waiter) {
    mWaiter = &waiter.promise();
    if (mAwaited->status == Status::Completed) return false;
    if (mAwaited->status == Status::Abandoned) {
        waiter.destroy();
        return true;
    }
    mWaiter->mState->suspended = waiter;
    mAwaited->waiters.push_back(mWaiter->mState);
    Suspended().push_back(mWaiter->mState);
    return true;
}

void Task::Awaiter::await_resume() const {
    if (!mAwaited || !mAwaited->error) return;
    mWaiter->mInherited = mAwaited->error;
    std::rethrow_exception(mAwaited->error);
}

}  // namespace Base
