#include "base/Handle.h"

namespace Base {

Task Handle::Task() {
    if (!IsAlive()) return TaskSource().Task();
    if (mIsDone) return {};
    if (!mSource) mSource = std::make_unique<TaskSource>();
    return mSource->Task();
}

Routine Handle::GetEnumerator() {
    co_yield Task();
}

void Handle::Complete(std::string error, CompletionOrder order) {
    if (mIsDone || !IsAlive()) return;
    const auto held = weak_from_this().lock();  // Null for a handle that is done in its constructor.
    const auto round = mRound;
    mIsDone = true;
    mError = std::move(error);
    if (mSource && order == CompletionOrder::AwaitersFirst) mSource->Complete();
    for (auto* listeners = mListeners; listeners && mRound == round; listeners = listeners->mNext) {
        listeners->Raise(false);
    }
    if (mSource && order == CompletionOrder::ListenersFirst && mRound == round) mSource->Complete();
}

void Handle::CallListeners() {
    if (!IsAlive()) return;
    const auto held = weak_from_this().lock();
    const auto round = mRound;
    for (auto* listeners = mListeners; listeners && mRound == round; listeners = listeners->mNext) {
        listeners->Raise(true);
    }
}

void Handle::ResetCompletion() {
    // A waiting coroutine or a listener may hold the last reference to this handle.
    const auto held = weak_from_this().lock();
    ++mRound;
    mIsDone = false;
    mError.clear();
    for (auto* listeners = mListeners; listeners; listeners = listeners->mNext) listeners->Clear();
    mSource.reset();
}

}  // namespace Base
