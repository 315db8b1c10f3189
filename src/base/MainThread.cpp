#include "base/MainThread.h"

#include <condition_variable>
#include <mutex>

#include <unistd.h>

#include "base/Immortal.h"
#include "base/Queue.h"

namespace Base::MainThread {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::condition_variable posted;
    Queue<Action> work;
};

Mailbox& TheMailbox() {
    static Immortal<Mailbox> mailbox;
    return *mailbox;
}

}  // namespace

void Post(Action work) {
    if (!work) return;
    auto& mailbox = TheMailbox();
    {
        const std::scoped_lock lock(mailbox.mutex);
        mailbox.work.Push(std::move(work));
    }
    mailbox.posted.notify_one();
}

void Drain() {
    auto& mailbox = TheMailbox();
    std::unique_lock lock(mailbox.mutex);
    // Counted first, so that a busy producer cannot hold up the frame.
    for (auto left = mailbox.work.Count(); left > 0 && !mailbox.work.IsEmpty(); --left) {
        {
            const auto work = mailbox.work.Pop();
            lock.unlock();
            RunReported(work);
        }
        lock.lock();
    }
}

bool WaitForWork(std::chrono::microseconds timeout) {
    auto& mailbox = TheMailbox();
    std::unique_lock lock(mailbox.mutex);
    return mailbox.posted.wait_for(lock, timeout, [&] { return !mailbox.work.IsEmpty(); });
}

void Discard() {
    Queue<Action> dropped;
    auto& mailbox = TheMailbox();
    const std::scoped_lock lock(mailbox.mutex);
    dropped.Swap(mailbox.work);
}

bool IsCurrent() {
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

}  // namespace Base::MainThread
