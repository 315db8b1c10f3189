#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/data_struct/HashMap.h"

namespace Framework::DataStruct {

template <class TKey1, class TKey2>
struct TwoKeyNode {
    TKey1 key1;
    TKey2 key2;
};

/// Values under a pair of keys, grouped by the first; an absent pair gives the default value. A walk gives (key1, key2,
/// value), and throws std::logic_error at its next step once the first keys, or the pairs of the current one, change.
///
/// The reverse index finds a value without a walk. It names only the pair where the value was stored last, and forgets
/// the value when any pair that holds it is deleted or overwritten.
template <class TKey1, class TKey2, class TValue>
class TwoLevelDeepMap : public Walkable<TwoLevelDeepMap<TKey1, TKey2, TValue>, std::tuple<TKey1, TKey2, TValue>>,
                        Pinned {
public:
    using InnerMap = HashMap<TKey2, TValue>;
    using Entry = std::tuple<TKey1, TKey2, TValue>;

    TwoLevelDeepMap() = default;
    /// The index needs values that are `Hashable` and never null.
    explicit TwoLevelDeepMap(bool useReverse) : mUseReverse(useReverse) {
        if (useReverse && !Hashable<TValue>) throw std::invalid_argument("A reverse index needs values with a hash.");
    }

    /// The number of first keys.
    int Length() const { return mMap.Count(); }
    /// The number of pairs, added up over the first keys.
    int Size() const {
        int size = 0;
        for (const auto& [key, inner] : mMap) size += inner->Count();
        return size;
    }
    bool UseReverse() const { return mUseReverse; }

    bool HasKey(const TKey1& key) const { return mMap.Contains(key); }
    bool HasTwoKey(const TKey1& key, const TKey2& key2) const { return Find(key, key2) != nullptr; }
    bool HasValue(const TValue& inValue) const {
        if constexpr (Hashable<TValue>) {
            if (mUseReverse) return mReverseMap.Contains(inValue);
        }
        return std::ranges::any_of(*this, [&](const Entry& entry) { return std::get<2>(entry) == inValue; });
    }

    /// The first key's own map, or null. Changes made through it bypass the index.
    std::shared_ptr<InnerMap> GetByKey(const TKey1& key) const { return mMap.Get(key); }
    TValue GetByTwoKey(const TKey1& key, const TKey2& key2) const {
        const auto* value = Find(key, key2);
        return value ? *value : TValue();
    }

    void Set(TKey1 key1, TKey2 key2, TValue value) {
        if (const auto* held = Find(key1, CheckedKey(key2)); held && *held == value) return;
        if (mUseReverse) CheckedKey(value);
        if (!HasKey(key1)) mMap.Add(key1, std::make_shared<InnerMap>());
        const auto former = GetByKey(key1)->Set(key2, value);
        if (former) Unindex(*former);
        if constexpr (Hashable<TValue>) {
            if (mUseReverse) mReverseMap.Set(value, {std::move(key1), std::move(key2)});
        }
    }

    /// Sets the pair to `func(value)`, or to `defaultValue` when its value is null. An absent pair counts as null for
    /// texts and for what is `Nullable`, and otherwise as the type's default: a number becomes `func(0)`.
    template <class Function>
    void UpdateOriginValue(TKey1 key1, TKey2 key2, TValue defaultValue, Function&& func) {
        auto current = GetByTwoKey(key1, key2);
        const bool isNull = std::same_as<TValue, std::string> ? !HasTwoKey(key1, key2) : IsNull(current);
        Set(key1, key2, isNull ? std::move(defaultValue) : TValue(func(std::move(current))));
    }

    bool DeleteByKey(const TKey1& key) {
        const auto inner = mMap.Take(key);
        if (inner && mUseReverse) {
            for (const auto& [key2, value] : **inner) Unindex(value);
        }
        return inner.has_value();
    }

    /// A first key goes with its last pair.
    bool DeleteByTwoKey(const TKey1& key1, const TKey2& key2) {
        const auto inner = GetByKey(key1);
        if (!inner) return false;
        const auto value = inner->Take(key2);
        if (!value) return false;
        Unindex(*value);
        if (inner->Count() == 0) mMap.Remove(key1);
        return true;
    }

    /// With the index, deletes the one pair that it names. Without, deletes up to `times` pairs that hold the value,
    /// or all of them when `times` is not positive, and keeps a first key that is left empty.
    void DeleteValue(const TValue& toDeleteValue, int times = 1) {
        if (!mUseReverse) {
            for (const auto& [key1, key2] : Search(toDeleteValue, times)) {
                if (const auto inner = GetByKey(key1)) inner->Remove(key2);
            }
        } else if constexpr (Hashable<TValue>) {
            if (const auto node = mReverseMap.Take(toDeleteValue)) DeleteByTwoKey(node->key1, node->key2);
        }
    }

    void Clear() {
        mMap.Clear();
        mReverseMap.Clear();
    }

    /// Calls `callback(key1, key2, value)` until it returns false.
    template <class Callback>
    void Foreach(Callback&& callback) const {
        VisitWhile(*this, callback);
    }

    Walk<Entry> GetEnumerator() const {
        return WalkNested<Entry>(mMap.GetEnumerator(), mMap.Changes(), [](const auto& outer) {
            return outer.second->GetEnumerator().Transformed([key1 = outer.first](std::pair<TKey2, TValue> inner) {
                return Entry(key1, std::move(inner.first), std::move(inner.second));
            });
        });
    }

private:
    using Node = TwoKeyNode<TKey1, TKey2>;

    const TValue* Find(const TKey1& key1, const TKey2& key2) const {
        const auto* inner = mMap.Find(key1);
        return inner ? (*inner)->Find(key2) : nullptr;
    }

    std::vector<Node> Search(const TValue& wanted, int limit) const {
        std::vector<Node> found;
        Foreach([&](const TKey1& key1, const TKey2& key2, const TValue& value) {
            if (value == wanted) found.push_back({key1, key2});
            return limit <= 0 || std::ssize(found) < limit;
        });
        return found;
    }

    void Unindex(const TValue& value) {
        if constexpr (Hashable<TValue>) {
            if (mUseReverse && !IsNullKey(value)) mReverseMap.Remove(value);
        }
    }

    HashMap<TKey1, std::shared_ptr<InnerMap>> mMap;
    HashMap<std::conditional_t<Hashable<TValue>, TValue, int>, Node> mReverseMap;  // Empty unless it is in use.
    bool mUseReverse = false;
};

}  // namespace Framework::DataStruct
