#pragma once

#include <utility>

#include "framework/data_struct/HashMap.h"

namespace Framework {

/// Finds the value of a key and the key of a value; what is absent gives the default. Several keys may share a value,
/// which then leads back to the one that was set last. Neither may be null. Walks are those of the forward `HashMap`.
template <class TKey, class TValue>
class DoubleMap : public DataStruct::Walkable<DoubleMap<TKey, TValue>, std::pair<TKey, TValue>> {
public:
    int Count() const { return mMap.Count(); }
    bool HasKey(const TKey& key) const { return mMap.Contains(key); }
    bool HasValue(const TValue& value) const { return mReversedMap.Contains(value); }
    TValue GetByKey(const TKey& key) const { return mMap.Get(key); }
    TKey GetByValue(const TValue& value) const { return mReversedMap.Get(value); }

    /// A change made through one of these acts on that direction only.
    DataStruct::HashMap<TKey, TValue>& GetMap() { return mMap; }
    DataStruct::HashMap<TValue, TKey>& GetReversedMap() { return mReversedMap; }

    void Set(TKey key, TValue value) {
        const auto former = mMap.Set(key, DataStruct::CheckedKey(value));
        if (former && !(*former == value)) RemovePair(mReversedMap, *former, key);
        mReversedMap.Set(value, std::move(key));
    }

    bool RemoveByKey(TKey key) { return RemoveBoth(mMap, mReversedMap, key); }
    bool RemoveByValue(TValue value) { return RemoveBoth(mReversedMap, mMap, value); }

    void Clear() {
        mMap.Clear();
        mReversedMap.Clear();
    }

    /// Calls `callback(key, value)` until it returns false.
    template <class Callback>
    void Foreach(Callback&& callback) const {
        DataStruct::VisitWhile(*this, callback);
    }

    DataStruct::Walk<std::pair<TKey, TValue>> GetEnumerator() const { return mMap.GetEnumerator(); }

private:
    // The entry under `from` stays when it belongs to another pair.
    static void RemovePair(auto& map, const auto& from, const auto& to) {
        const auto* held = map.Find(from);
        if (held && *held == to) map.Remove(from);
    }

    static bool RemoveBoth(auto& map, auto& opposite, const auto& from) {
        const auto to = map.Take(from);
        if (to) RemovePair(opposite, *to, from);
        return to.has_value();
    }

    DataStruct::HashMap<TKey, TValue> mMap;
    DataStruct::HashMap<TValue, TKey> mReversedMap;
};

}  // namespace Framework
