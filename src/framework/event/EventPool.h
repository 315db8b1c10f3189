#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "base/ScopeExit.h"
#include "base/SpinLock.h"
#include "framework/event/EventArgs.h"

namespace Framework::Event {

enum class EventPoolMode : std::uint8_t {
    /// One handler for each id, and an event without a handler is an error.
    Default = 0,
    AllowNoHandler = 1,
    AllowMultiHandler = 2,
    AllowDuplicateHandler = 4,
};
RAVELUND_FLAGS(EventPoolMode);

/// Handlers by event id, and a queue of events for them. `Fire` and `EventCount` are safe from any thread; the rest is
/// for the main thread. Unlike a `Multicast`, a dispatch sees changes at once: a handler that is added meanwhile is
/// called, and one that is removed is not.
template <std::derived_from<IEventArgs> T>
class EventPool final {
public:
    using Handler = Base::Delegate<void(const Base::Any& sender, T& e)>;

    explicit EventPool(EventPoolMode mode) : mEventPoolMode(mode) {}
    ~EventPool() { Shutdown(); }

    int EventHandlerCount() const {
        int count = 0;
        for (const auto& [id, list] : mEventHandlers) count += Count(id);
        return count;
    }

    int EventCount() const {
        const std::scoped_lock lock(mQueueLock);
        return static_cast<int>(mEvents.size() + mDrainLeft.load(std::memory_order_relaxed));
    }

    /// A copy of the table, for diagnostics.
    std::map<int, std::vector<Handler>> EventHandlers() const {
        std::map<int, std::vector<Handler>> table;
        for (const auto& [id, list] : mEventHandlers) {
            std::ranges::copy_if(list->handlers, std::back_inserter(table[id]), IsLive);
        }
        return table;
    }

    int Count(int id) const {
        const auto* list = Find(id);
        return list ? static_cast<int>(std::ranges::count_if(list->handlers, IsLive)) : 0;
    }

    bool Check(int id, const Handler& handler) const {
        if (!handler) throw FrameworkException("Event hander is invalid.");
        const auto* list = Find(id);
        return list && std::ranges::find(list->handlers, handler) != list->handlers.end();
    }

    void Subscribe(int id, Handler handler) {
        if (!handler) throw FrameworkException("Event handler is invalid.");
        if (Find(id) && !Allows(EventPoolMode::AllowMultiHandler)) {
            throw FrameworkException(Base::Format("Event '{0}' not allow multi handler.", id));
        }
        if (!Allows(EventPoolMode::AllowDuplicateHandler) && Check(id, handler)) {
            throw FrameworkException(Base::Format("Event '{0}' not allow duplicate handler.", id));
        }
        if (!Find(id)) mEventHandlers.emplace(id, std::make_unique<List>());
        auto& list = *Find(id);
        list.handlers.push_back(std::move(handler));
        list.Compact();
    }

    void Unsubscribe(int id, const Handler& handler) {
        if (!handler) throw FrameworkException("Event handler is invalid.");
        auto* list = Find(id);
        if (!list) return;
        const auto found = std::ranges::find(list->handlers, handler);
        if (found == list->handlers.end()) return;
        list->Retire(*found);
        list->Compact();
    }

    /// For events whose id never had a subscriber. Null removes it.
    void SetDefaultHandler(Handler handler) { mDefaultHandler = std::move(handler); }

    /// Queues the event for `Update`.
    void Fire(Base::Any sender, std::shared_ptr<T> e) {
        if (!e) throw FrameworkException("Event is invalid.");
        const std::scoped_lock lock(mQueueLock);
        mEvents.emplace_back(std::move(sender), std::move(e));
    }

    void FireNow(const Base::Any& sender, std::shared_ptr<T> e) {
        if (!e) throw FrameworkException("Event is invalid.");
        HandleEvent(sender, std::move(e));
    }

    /// Dispatches until the queue is empty, taking what handlers publish meanwhile. When a handler throws, the
    /// remaining events wait for the next call.
    void Update() {
        const Base::Lifetime pool(mPresence);
        const auto round = mRound;
        // The queue is taken whole and walked in place, which spares each event a lock and several moves. The batch is
        // a local, so that a handler may destroy the pool or shut it down under it; its memory is used again.
        auto batch = std::exchange(mSpareEvents, {});
        const auto isUndisturbed = [&] { return pool.IsAlive() && mRound == round; };
        while (isUndisturbed()) {
            {
                const std::scoped_lock lock(mQueueLock);
                if (mEvents.empty()) break;
                batch.swap(mEvents);
                mDrainLeft.store(batch.size(), std::memory_order_relaxed);
            }
            for (std::size_t i = 0; i < batch.size(); ++i) {
                mDrainLeft.store(batch.size() - i - 1, std::memory_order_relaxed);
                try {
                    HandleEvent(batch[i].sender, std::move(batch[i].args));
                } catch (...) {
                    if (isUndisturbed()) Requeue(std::move(batch), i + 1);
                    throw;
                }
                if (!isUndisturbed()) return;
            }
            batch.clear();
        }
        if (pool.IsAlive()) mSpareEvents = std::move(batch);
    }

    void Shutdown() {
        std::vector<Event> dropped;
        {
            const std::scoped_lock lock(mQueueLock);
            dropped.swap(mEvents);
            mDrainLeft.store(0, std::memory_order_relaxed);
        }
        ++mRound;
        for (auto& [id, list] : std::exchange(mEventHandlers, {})) {
            for (auto& handler : list->handlers) list->Retire(handler);
            list->handlers.clear();
            if (list->dispatches > 0) list.swap(list->orphan);
        }
        mDefaultHandler = nullptr;
    }

private:
    struct Event {
        Base::Any sender;
        std::shared_ptr<T> args;
    };

    // While a dispatch walks the list, a removed handler leaves an empty place so that nobody else moves, and is
    // parked until the walks are over, since it may be the one that is running.
    struct List {
        void Compact() {
            if (dispatches == 0) std::erase_if(handlers, [](const Handler& handler) { return !IsLive(handler); });
        }
        void Retire(Handler& handler) {
            if (dispatches > 0) retired.push_back(std::move(handler));
            handler = nullptr;
        }

        std::vector<Handler> handlers;
        std::vector<Handler> retired;
        int dispatches = 0;
        std::unique_ptr<List> orphan;  // Itself, from a shutdown to the end of the dispatches under way.
    };

    // Puts the events of a batch from `first` on back in front of the queue.
    void Requeue(std::vector<Event>&& batch, std::size_t first) {
        const std::scoped_lock lock(mQueueLock);
        batch.erase(batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(first));
        std::ranges::move(mEvents, std::back_inserter(batch));
        mEvents.swap(batch);
        mDrainLeft.store(0, std::memory_order_relaxed);
    }

    static bool IsLive(const Handler& handler) { return handler && !handler.IsDead(); }
    bool Allows(EventPoolMode flag) const { return Base::HasFlag(mEventPoolMode, flag); }

    List* Find(int id) const {
        const auto found = mEventHandlers.find(id);
        return found == mEventHandlers.end() ? nullptr : found->second.get();
    }

    // A handler may destroy this pool, so no member is touched once one has run. An id whose list is empty, or holds
    // only handlers that are gone, has had no handler either.
    void HandleEvent(const Base::Any& sender, std::shared_ptr<T>&& e) {
        const int id = e->Id();
        const bool mustRun = !Allows(EventPoolMode::AllowNoHandler);
        bool hasRun = false;
        if (const auto found = mEventHandlers.find(id); found != mEventHandlers.end()) {
            auto* list = found->second.get();
            ++list->dispatches;
            const Base::ScopeExit leave([list] {
                if (--list->dispatches > 0) return;
                const auto retired = std::move(list->retired);  // Freed last, since a destructor may use the pool.
                list->orphan.reset();
            });
            for (std::size_t i = 0; i < list->handlers.size(); ++i) {
                const auto& handler = list->handlers[i];
                if (!IsLive(handler)) continue;
                hasRun = true;
                handler.CallKept(sender, *e);
            }
        } else if (IsLive(mDefaultHandler)) {
            hasRun = true;
            mDefaultHandler(sender, *e);
        }
        ReferencePool::Release(std::move(e));
        if (mustRun && !hasRun) throw FrameworkException(Base::Format("Event '{0}' not allow no handler.", id));
    }

    boost::unordered_flat_map<int, std::unique_ptr<List>> mEventHandlers;
    mutable Base::SpinLock mQueueLock;
    std::vector<Event> mEvents;
    std::atomic<std::size_t> mDrainLeft = 0;  // Events of the batch under way that wait for their turn.
    std::vector<Event> mSpareEvents;          // The memory of the last batch.
    std::uint64_t mRound = 0;                 // Counts the shutdowns, which end a drain under way.
    const EventPoolMode mEventPoolMode;
    Handler mDefaultHandler;
    Base::Object mPresence;  // Watched across the handlers of a drain.
};

}  // namespace Framework::Event
