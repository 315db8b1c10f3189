#pragma once

#include <optional>
#include <utility>

#include <boost/unordered/unordered_flat_map.hpp>

#include "framework/data_struct/KeyHash.h"
#include "framework/data_struct/Walk.h"

namespace Framework::DataStruct {

/// The hash map that the keyed containers stand on and hand out. It promises no order. A null key throws
/// std::invalid_argument, and a walk throws std::logic_error at its next step once a key was added or removed.
template <class Key, class Value>
class HashMap : public Walkable<HashMap<Key, Value>, std::pair<Key, Value>> {
public:
    /// The keys of a map, also those that it gains later. It is empty once the map is gone.
    class KeyView : public Walkable<KeyView, Key> {
    public:
        explicit KeyView(const HashMap& map) : mMap(&map), mWatch(map.mChanges.StartWatch()) {}

        int Count() const { return mWatch.IsGone() ? 0 : mMap->Count(); }
        bool Contains(const Key& key) const { return !mWatch.IsGone() && mMap->Contains(key); }
        Walk<Key> GetEnumerator() const {
            if (mWatch.IsGone()) return {};
            return mMap->GetEnumerator().Transformed([](std::pair<Key, Value> entry) { return entry.first; });
        }

    private:
        const HashMap* mMap;
        ChangeCounter::Watch mWatch;
    };

    int Count() const { return static_cast<int>(mEntries.size()); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Null when the key is absent. The pointer is for immediate use.
    const Value* Find(const Key& key) const {
        const auto found = mEntries.find(CheckedKey(key));
        return found == mEntries.end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The default value when the key is absent.
    Value Get(const Key& key) const {
        const auto* value = Find(key);
        return value ? *value : Value();
    }

    /// False, with nothing changed, when the key is present.
    bool Add(const Key& key, Value value) {
        const bool isNew = mEntries.try_emplace(CheckedKey(key), std::move(value)).second;
        if (isNew) mChanges.Note();
        return isNew;
    }

    /// Adds or replaces, and returns what was replaced.
    std::optional<Value> Set(const Key& key, Value value) {
        if (auto* held = Find(key)) return std::optional<Value>(std::in_place, std::exchange(*held, std::move(value)));
        Add(key, std::move(value));
        return std::nullopt;
    }

    /// Removes the key, and returns its value.
    std::optional<Value> Take(const Key& key) {
        const auto found = mEntries.find(CheckedKey(key));
        if (found == mEntries.end()) return std::nullopt;
        std::optional<Value> value(std::in_place, std::move(found->second));
        mChanges.Note();
        mEntries.erase(found);
        return value;
    }
    bool Remove(const Key& key) { return Take(key).has_value(); }

    void Clear() {
        mChanges.Note();
        const auto dropped = std::exchange(mEntries, {});  // A value's destructor may use this map.
    }

    const ChangeCounter& Changes() const { return mChanges; }
    KeyView Keys() const { return KeyView(*this); }
    Walk<std::pair<Key, Value>> GetEnumerator() const { return Walk<std::pair<Key, Value>>::Over(mEntries, mChanges); }

private:
    boost::unordered_flat_map<Key, Value, KeyHash<Key>> mEntries;
    ChangeCounter mChanges;
};

}  // namespace Framework::DataStruct
