#pragma once

#include <memory>
#include <mutex>

#include "base/Immortal.h"
#include "quorvel/Core.h"

/// The base of a plain object that is made on first use: `class LoginMgr : public Singleton<LoginMgr>`. The singleton
/// manager must be installed by then. Another thread waits until `InitSelf` is over.
template <class T>
class Singleton : public ISingleton {
public:
    /// Asked from inside `InitSelf`, it gives the object that is being initialised.
    static std::shared_ptr<T> Instance() {
        auto& slot = TheSlot();
        const std::scoped_lock lock(slot.mutex);
        if (slot.instance) return slot.instance;
        auto& manager = Quorvel::Core::RequireSingletonManager();
        const auto created = slot.instance = std::make_shared<T>();
        manager.AddSingleton(created);
        static_cast<Singleton&>(*created).InitSelf();
        return created;
    }

    int Priority() const override { return 0; }

    /// The next `Instance` makes a new object. An override calls this one.
    void ClearSelf() override {
        auto& slot = TheSlot();
        const std::scoped_lock lock(slot.mutex);
        Quorvel::Core::RequireSingletonManager().RemoveSingleton(slot.instance);
        slot.instance = nullptr;
    }

protected:
    /// Once for each object, right after it is registered.
    virtual void InitSelf() {}

private:
    struct Slot {
        std::recursive_mutex mutex;
        std::shared_ptr<T> instance;
    };

    static Slot& TheSlot() {
        static Base::Immortal<Slot> slot;
        return *slot;
    }
};
