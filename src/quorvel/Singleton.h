#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "base/Immortal.h"
#include "base/MainThread.h"
#include "base/ScopeExit.h"
#include "quorvel/Core.h"

/// The base of a plain object that is made on first use: `class LoginMgr : public Singleton<LoginMgr>`. The singleton
/// manager must be installed by then. Another thread waits until `InitSelf` is over.
template <class T>
class Singleton : public ISingleton {
public:
    /// Asked from inside `InitSelf`, it gives the object that is being initialised. Once there is one, takes no lock.
    static std::shared_ptr<T> Instance() {
        auto& slot = TheSlot();
        if (auto instance = slot.instance.load(std::memory_order_acquire)) return instance;
        const std::scoped_lock lock(slot.mutex);
        if (auto instance = slot.instance.load(std::memory_order_acquire)) return instance;
        if (slot.initialising) return slot.initialising;
        auto& manager = Quorvel::Core::RequireSingletonManager();
        const auto clears = slot.clears.load(std::memory_order_acquire);
        const auto created = slot.initialising = std::make_shared<T>();
        // Also when registering or initialising fails: the next call returns it as it is. A clear meanwhile, as from
        // its own `InitSelf`, ends it instead.
        const Base::ScopeExit publish([&] {
            auto made = std::exchange(slot.initialising, nullptr);
            if (slot.clears.load(std::memory_order_acquire) == clears) {
                slot.instance.store(std::move(made), std::memory_order_release);
            } else {
                manager.RemoveSingleton(made);
            }
        });
        manager.AddSingleton(created);
        static_cast<Singleton&>(*created).InitSelf();
        return created;
    }

    int Priority() const override { return 0; }

    /// The next `Instance` makes a new object. An override calls this one first, and may go on using its object: the
    /// reference that the slot held is let go at the main thread's next drain, after the calls on it have returned,
    /// whichever thread still holds another. Main thread only, as the manager is.
    void ClearSelf() override {
        auto& manager = Quorvel::Core::RequireSingletonManager();
        auto& slot = TheSlot();
        slot.clears.fetch_add(1, std::memory_order_acq_rel);
        auto cleared = slot.instance.exchange(nullptr, std::memory_order_acq_rel);
        manager.RemoveSingleton(cleared);
        if (cleared) Base::MainThread::Post([cleared = std::move(cleared)] {});
    }

protected:
    /// Once for each object, right after it is registered.
    virtual void InitSelf() {}

private:
    struct Slot {
        std::atomic<std::shared_ptr<T>> instance;
        std::recursive_mutex mutex;       // Serialises making one.
        std::shared_ptr<T> initialising;  // Under the lock, until `InitSelf` is over.
        std::atomic<unsigned> clears;     // Tells a making that a clear came before it was over.
    };

    static Slot& TheSlot() {
        static Base::Immortal<Slot> slot;
        return *slot;
    }
};
