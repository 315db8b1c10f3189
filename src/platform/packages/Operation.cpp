/*
 * Holds operations that have begun in one set, and takes them out when they finish or are
 * abandoned.
 */
#include "platform/packages/Operation.h"

#include <unordered_set>

#include "base/Immortal.h"
#include "base/MainThread.h"

namespace Platform::Packages {
namespace {

std::unordered_set<std::shared_ptr<Operation>>& UnderWay() {
    static Base::Immortal<std::unordered_set<std::shared_ptr<Operation>>> operations;
    return *operations;
}

}  // namespace

void Operation::Begin() {
    UnderWay().insert(Base::Share(*this));
}

void Operation::Finish(std::string error) {
    // The set may own the last reference, so erasing it could destroy this object in the middle of
    // the call.
    const auto held = Base::Share(*this);
    UnderWay().erase(held);
    if (error.empty()) mProgress = 1;
    Complete(std::move(error));
}

void Operation::FinishAfter(const Base::Action& step) {
    const auto held = Base::Share(*this);
    std::string failure;
    try {
        step();
    } catch (const std::exception& error) {
        // An empty text would count as success, so an exception without a message is described
        // instead.
        failure = *error.what() != '\0' ? error.what() : Base::DescribeException(std::current_exception());
    }
    Finish(std::move(failure));
}

void Operation::Abandon() {
    const auto held = Base::Share(*this);
    UnderWay().erase(held);
    if (!EndUse()) return;
    // Asked before the reset, so that `Abandoned` is raised only for work that had not completed.
    const bool wasDone = IsDone();
    ResetCompletion();
    if (!wasDone) std::exchange(mAbandoned, {})();
}

void Operation::AbandonAll() {
    // Starts from the front each time, since abandoning changes the set and would invalidate an
    // iterator.
    while (!UnderWay().empty()) {
        const auto operation = *UnderWay().begin();
        operation->Abandon();
    }
}

Base::Task Operation::NextFrame() {
    const auto source = std::make_shared<Base::TaskSource>();
    Base::MainThread::Post([source] { source->Complete(); });
    return source->Task();
}

}  // namespace Platform::Packages
