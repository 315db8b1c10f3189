#pragma once

#include <initializer_list>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/data_struct/CollectionOperator.h"
#include "framework/data_struct/HashMap.h"

namespace Framework::DataStruct {

/// Maps each key to a collection `I`, which is any range of `V`. A walk gives (key, value) pairs, and throws
/// std::logic_error at its next step after a change.
template <class K, class V, class I>
class Multimap : public Walkable<Multimap<K, V, I>, std::pair<K, V>>, Pinned {
public:
    using Pair = std::pair<K, V>;

    template <std::ranges::input_range Pairs = std::initializer_list<Pair>>
    explicit Multimap(std::shared_ptr<CollectionOperator<V, I>> collectionOperator, Pairs&& iterable = {})
        : operatorCollection(std::move(collectionOperator)) {
        if (!operatorCollection) throw std::invalid_argument("The collection operator is null.");
        PutPairs(iterable);
    }
    virtual ~Multimap() = default;

    virtual std::string ToStringTag() const = 0;

    /// The number of values under all keys.
    int Size() const { return _size; }
    int KeySize() const { return _map.Count(); }
    int ValueSize(const K& key) const {
        const auto* collection = _map.Find(key);
        return collection ? operatorCollection->Size(**collection) : 0;
    }

    /// The key's own collection, whose changes `Size` does not count, or a copy of it. Null when the key is absent.
    std::shared_ptr<I> Get(const K& key, bool clone = false) const {
        auto collection = _map.Get(key);
        return collection && clone ? std::make_shared<I>(operatorCollection->Clone(*collection)) : collection;
    }

    bool Has(const K& key) const { return _map.Contains(key); }
    bool HasEntry(const K& key, const V& value) const {
        const auto* collection = _map.Find(key);
        return collection && operatorCollection->Has(value, **collection);
    }

    /// Whether the key's collection took the value.
    bool Put(const K& key, const V& value) {
        const auto held = _map.Get(key);
        const auto collection = held ? held : std::make_shared<I>(operatorCollection->Create());
        if (!operatorCollection->Add(value, *collection)) return false;
        if (!held) _map.Set(key, collection);
        Resize(1);
        return true;
    }

    /// Both return whether there was anything to put, taken or not.
    bool PutAll(const K& key, const I& values) { return PutPairs(WalkPairs(key, values)); }
    bool PutAll(const Multimap& multimap) { return PutPairs(multimap); }

    bool Delete(const K& key) {
        const auto collection = _map.Take(key);
        if (collection) Resize(-operatorCollection->Size(**collection));
        return collection.has_value();
    }

    /// Removes one occurrence. A key goes with its last value.
    bool DeleteEntry(K key, const V& value) {
        const auto collection = _map.Get(key);
        if (!collection || !operatorCollection->Delete(value, *collection)) return false;
        if (operatorCollection->Size(*collection) == 0) _map.Remove(key);
        Resize(-1);
        return true;
    }

    void Clear() {
        Resize(-_size);
        _map.Clear();
    }

    auto Keys() const { return _map.Keys(); }

    /// Calls `callback(thisArg, value, key, multimap)` for every pair.
    template <class Callback, class T>
    void ForEach(Callback&& callback, T&& thisArg) {
        for (const auto& [key, value] : *this) callback(thisArg, value, key, *this);
    }

    Walk<Pair> GetEnumerator() const {
        return WalkNested<Pair>(_map.GetEnumerator(), mChanges,
                                [](const auto& entry) { return WalkPairs(entry.first, *entry.second); });
    }

protected:
    int _size = 0;
    HashMap<K, std::shared_ptr<I>> _map;
    const std::shared_ptr<CollectionOperator<V, I>> operatorCollection;

private:
    // A collection of the play logic's own can not tell a walk of its changes, so the walk goes over a copy.
    static Walk<V> WalkValues(const I& values) {
        if constexpr (requires { values.GetEnumerator(); }) {
            return values.GetEnumerator();
        } else {
            const auto copy = std::make_shared<GrowableList<V>>();
            for (const auto& value : values) copy->Add(value);
            return Walk<V>([copy, walk = copy->GetEnumerator()]() mutable { return walk.Next(); });
        }
    }

    static Walk<Pair> WalkPairs(const K& key, const I& values) {
        return WalkValues(values).Transformed([key](V value) { return Pair(key, std::move(value)); });
    }

    bool PutPairs(auto&& pairs) {
        bool hasAny = false;
        for (const auto& [key, value] : pairs) {
            Put(key, value);
            hasAny = true;
        }
        return hasAny;
    }

    void Resize(int change) {
        _size += change;
        mChanges.Note();
    }

    ChangeCounter mChanges;
};

/// Keeps a key's values in the order of putting, equal ones too.
template <class K, class V>
class ArrayMultimap : public Multimap<K, V, GrowableList<V>> {
public:
    ArrayMultimap() : ArrayMultimap::Multimap(std::make_shared<ArrayOperator<V>>()) {}
    template <std::ranges::input_range Pairs = std::initializer_list<std::pair<K, V>>>
    explicit ArrayMultimap(Pairs&& iterable)
        : ArrayMultimap::Multimap(std::make_shared<ArrayOperator<V>>(), iterable) {}

    std::string ToStringTag() const override { return "ArrayMultimap"; }
};

/// Holds a value at most once under each key.
template <class K, class V>
class SetMultimap : public Multimap<K, V, HashSet<V>> {
public:
    SetMultimap() : SetMultimap::Multimap(std::make_shared<SetOperator<V>>()) {}
    template <std::ranges::input_range Pairs = std::initializer_list<std::pair<K, V>>>
    explicit SetMultimap(Pairs&& iterable) : SetMultimap::Multimap(std::make_shared<SetOperator<V>>(), iterable) {}

    std::string ToStringTag() const override { return "SetMultimap"; }
};

}  // namespace Framework::DataStruct
