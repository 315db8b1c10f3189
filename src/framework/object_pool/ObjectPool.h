/*
 * Keeps objects in groups by entry name. Each object has one `Entry`, which its group owns and
 * which a map finds by the object's address, so `Register` and `Discard` change both. `Spawn`
 * takes an available entry or calls the factory; `Unspawn` gives one back, and `Collect` then
 * destroys free ones while the pool is over its capacity. Callbacks run in the midst of this and
 * may re-enter the pool, so the methods that run them first hold the pool alive, and lists are
 * copied or read anew by position.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <unordered_map>

#include "framework/object_pool/IObjectPool.h"
#include "framework/object_pool/Object.h"

namespace Framework::ObjectPool {

/// The pool behind `IObjectPool<T>`. `IObjectPoolManager` makes it.
template <class T>
class ObjectPool final : public IObjectPool<T> {
public:
    using typename IObjectPool<T>::Callback;
    using typename IObjectPool<T>::Factory;
    using typename IObjectPool<T>::Key;
    using IObjectPool<T>::Register;

    ObjectPool(std::string name, bool canMultiSpawn, int capacity, Factory createFunc, Callback actionDestroy,
               Callback actionSpawn, Callback actionUnspawn)
        : mName(std::move(name)),
          mCanMultiSpawn(canMultiSpawn),
          mCapacity(capacity),
          mCreateFunc(std::move(createFunc)),
          mActionDestroy(std::move(actionDestroy)),
          mActionSpawn(std::move(actionSpawn)),
          mActionUnspawn(std::move(actionUnspawn)) {}

    const std::string& Name() const override { return mName; }
    Base::Type ObjectType() const override { return Base::Type::From(typeid(T)); }
    bool CanMultiSpawn() const override { return mCanMultiSpawn; }
    int Capacity() const override { return mCapacity; }
    void SetCapacity(int capacity) override { mCapacity = capacity; }

    int UsingCount() const override {
        // Counts objects and not hand-outs: one that is spawned three times counts once.
        return static_cast<int>(std::ranges::count_if(mObjectMap, [](auto& held) { return held.second->IsInUse(); }));
    }
    int FreeCount() const override { return Count() - UsingCount(); }

    std::vector<ObjectInfo> GetAllObjectInfos() const override {
        std::vector<ObjectInfo> infos;
        for (const auto& group : mGroups) {
            for (const auto& entry : group.entries) {
                infos.emplace_back(group.name, entry->SpawnCount(), entry->LastUseTime());
            }
        }
        return infos;
    }

    bool Contains(Key obj) const override { return mObjectMap.contains(obj.address); }

    bool CanSpawn(std::string_view name) const override {
        // Searches without `GroupOf`, so that a mere question does not create a group.
        const auto found = mGroupsByName.find(name);
        return found != mGroupsByName.end() && FirstAvailable(*found->second);
    }

    void Register(std::string_view name, std::shared_ptr<T> obj, bool spawned) override {
        // The address is the key, so one object can not have two entries. A null object passes
        // this test and is refused by `Entry::Create`, before either container has changed.
        if (Contains(obj)) throw FrameworkException("ObjectPool has contain obj");
        auto entry = Entry::Create(name, std::move(obj), spawned);
        mObjectMap.emplace(entry->Target().get(), entry.get());
        GroupOf(name).entries.push_back(std::move(entry));
    }

    std::shared_ptr<T> Spawn(std::string_view name) override {
        // Keeps the pool alive until the return, in case a callback drops the last other pointer
        // to it.
        const auto held = this->weak_from_this().lock();
        const auto& group = GroupOf(name);
        std::shared_ptr<T> obj;
        if (auto* entry = FirstAvailable(group)) {
            obj = entry->Spawn();
        } else {
            if (mCreateFunc) obj = mCreateFunc();
            if (!obj) return nullptr;
            // Registered as already spawned, with a count of 1, or the next `Spawn` could hand the
            // same object to a second user of a single-spawn pool.
            Register(group.name, obj, true);
        }
        if (mActionSpawn) mActionSpawn(group.name, obj);
        return obj;
    }

    void Unspawn(Key obj) override {
        auto* entry = Find(obj);
        if (!entry) return;
        const auto held = this->weak_from_this().lock();
        // The callback in `Return` may have this object destroyed, which releases its entry. The
        // `Ref` is then null, while a plain pointer could lead to a record that already serves
        // another object.
        const Base::Ref<Entry> returned = entry;
        Return(*entry);
        // An object handed out three times leads to a collection at its third return only; at
        // counts 2 and 1 it is still in use.
        if (returned && !returned->IsInUse()) Collect(mCapacity);
    }

    void Unspawn(std::string_view name) override {
        const auto found = mGroupsByName.find(name);
        if (found == mGroupsByName.end()) return;
        const auto held = this->weak_from_this().lock();
        const auto& entries = found->second->entries;
        // Walks a copy, because a callback may add or remove entries. Those released in the
        // meantime show as null and are passed over.
        for (const auto& entry : std::vector<Base::Ref<Entry>>(entries.begin(), entries.end())) {
            if (entry) Return(*entry);
        }
        Collect(mCapacity);
    }

    void Lock(Key obj) override {
        if (auto* entry = Find(obj)) entry->SetIsLock(true);
    }
    void UnLock(Key obj) override {
        if (auto* entry = Find(obj)) entry->SetIsLock(false);
    }
    // Unlocking destroys nothing by itself. An object that the lock had kept can go at the next
    // collection.
    void UnLockAll() override {
        for (auto& [obj, entry] : mObjectMap) entry->SetIsLock(false);
    }

    void ReleaseUnused() override {
        const auto held = this->weak_from_this().lock();
        // With capacity 0 the pool is over its limit as long as it holds anything, so the walk
        // does not stop early.
        Collect(0);
    }

    void Destroy() override {
        const auto held = this->weak_from_this().lock();
        // The sizes are read anew at each step, so an object that the destroy callback adds to
        // this group or a later one is destroyed as well.
        for (std::size_t g = 0; g < mGroups.size(); ++g) {
            while (!mGroups[g].entries.empty()) Discard(mGroups[g], 0);
        }
        // Dropped only now, because `Discard` still needs the destroy callback.
        mCreateFunc = nullptr;
        mActionDestroy = mActionSpawn = mActionUnspawn = nullptr;
    }

private:
    using Entry = Framework::ObjectPool::Object<T>;

    struct Group {
        std::string name;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    static bool IsDead([[maybe_unused]] const Entry& entry) {
        if constexpr (std::derived_from<T, Base::Object>) {
            return !entry.Target()->IsAlive();
        } else {
            // A type that does not derive from `Base::Object` can not be asked whether it is
            // alive, so none of its objects counts as dead.
            return false;
        }
    }

    int Count() const { return static_cast<int>(mObjectMap.size()); }

    Entry* Find(Key obj) const {
        const auto found = mObjectMap.find(obj.address);
        return found == mObjectMap.end() ? nullptr : found->second;
    }

    Group& GroupOf(std::string_view name) {
        if (const auto found = mGroupsByName.find(name); found != mGroupsByName.end()) return *found->second;
        auto& group = mGroups.emplace_back(Group{std::string(name)});
        // The key is a view of the group's own name. A view of the argument would dangle once the
        // caller's string is gone.
        mGroupsByName.emplace(group.name, &group);
        return group;
    }

    Entry* FirstAvailable(const Group& group) const {
        for (const auto& entry : group.entries) {
            // With multi-spawn the first living entry is taken even when in use, so one object
            // keeps serving its name and its count goes up.
            if ((mCanMultiSpawn || !entry->IsInUse()) && !IsDead(*entry)) return entry.get();
        }
        return nullptr;
    }

    void Return(Entry& entry) {
        entry.Unspawn();
        // Passes the group's name and a copy of the pointer, since the entry's own are cleared if
        // the callback gets it released.
        if (mActionUnspawn) mActionUnspawn(GroupOf(entry.Name()).name, std::shared_ptr(entry.Target()));
    }

    // Dead objects go first, or they would crowd out the living for good.
    void Collect(int capacity) {
        // This pass does not ask about use or locks, so a dead object goes even when it is in use
        // or locked.
        DiscardWhileOver(capacity, IsDead);
        DiscardWhileOver(capacity, [](const Entry& entry) { return !entry.IsInUse() && !entry.IsLock(); });
    }

    // By position, because the destroy callback may change any list.
    template <class MayGo>
    void DiscardWhileOver(int capacity, MayGo mayGo) {
        for (std::size_t g = 0; g < mGroups.size(); ++g) {
            auto& group = mGroups[g];
            for (auto i = group.entries.size(); i-- > 0;) {
                // Take capacity 2 and one group of A free, B in use, C free and D free, all alive.
                // The second pass discards D, then C; the count is now 2, so it stops and A stays.
                if (Count() <= capacity) return;
                // The index is tested again because a destroy callback may have shortened the
                // list.
                if (i < group.entries.size() && mayGo(*group.entries[i])) Discard(group, i);
            }
        }
    }

    void Discard(Group& group, std::size_t index) {
        // These copies outlive the entry's place in the list and its `Clear`. Both containers
        // forget the object before the callback runs, so a callback that re-enters the pool does
        // not find it.
        const auto entry = group.entries[index];
        const auto obj = entry->Target();
        group.entries.erase(group.entries.begin() + static_cast<std::ptrdiff_t>(index));
        mObjectMap.erase(obj.get());
        entry->Destroy();
        if (mActionDestroy) mActionDestroy(group.name, obj);
    }

    const std::string mName;
    const bool mCanMultiSpawn;
    int mCapacity;
    Factory mCreateFunc;
    Callback mActionDestroy;
    Callback mActionSpawn;
    Callback mActionUnspawn;
    std::deque<Group> mGroups;  // In the order of first use. A group never moves or goes, so callbacks borrow its name.
    std::map<std::string_view, Group*> mGroupsByName;
    std::unordered_map<const T*, Entry*> mObjectMap;
};

}  // namespace Framework::ObjectPool
