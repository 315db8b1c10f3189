#pragma once

#include <utility>

#include "framework/data_struct/HashMap.h"

namespace Framework::DataStruct {

template <class TKey1, class TKey2, class TValue>
struct DoubleKeyMapNode {
    TKey1 key1;
    TKey2 key2;
    TValue value;
};

/// Entries that are reached through either of their two keys; an absent key gives the default value. A walk throws
/// std::logic_error at its next step once an entry was added or deleted.
template <class TKey1, class TKey2, class TValue>
class DoubleKeyMap : public Walkable<DoubleKeyMap<TKey1, TKey2, TValue>, DoubleKeyMapNode<TKey1, TKey2, TValue>> {
public:
    using Node = DoubleKeyMapNode<TKey1, TKey2, TValue>;

    int length() const { return mMap1.Count(); }
    bool HasKey1(const TKey1& key) const { return mMap1.Contains(key); }
    bool HasKey2(const TKey2& key) const { return mMap2.Contains(key); }
    TValue getByKey1(const TKey1& key) const { return ValueOf(mMap1.Find(key)); }
    TValue getByKey2(const TKey2& key) const { return ValueOf(mMap2.Find(key)); }

    /// Adds an entry, or replaces the value of the one with both keys. False when either key belongs to another.
    bool Set(const TKey1& key1, const TKey2& key2, TValue value) {
        const bool hasKey2 = HasKey2(key2);
        if (const auto* held = mMap1.Find(key1); held ? !(held->key2 == key2) : hasKey2) return false;
        const Node node{key1, key2, std::move(value)};
        mMap1.Set(node.key1, node);
        mMap2.Set(node.key2, node);
        return true;
    }

    bool DeleteByKey1(const TKey1& key) {
        const auto node = mMap1.Take(key);
        return node && mMap2.Remove(node->key2);
    }
    bool DeleteByKey2(const TKey2& key) {
        const auto node = mMap2.Take(key);
        return node && mMap1.Remove(node->key1);
    }

    void Clear() {
        mMap1.Clear();
        mMap2.Clear();
    }

    /// Both call `callback(key, value)`, with the first or the second key, until it returns false.
    template <class Callback>
    void Foreach1(Callback&& callback) const {
        Visit(mMap1, callback);
    }
    template <class Callback>
    void Foreach2(Callback&& callback) const {
        Visit(mMap2, callback);
    }

    Walk<Node> GetEnumerator() const {
        return mMap1.GetEnumerator().Transformed([](const auto& entry) { return entry.second; });
    }

private:
    static TValue ValueOf(const Node* node) { return node ? node->value : TValue(); }

    static void Visit(const auto& map, auto& callback) {
        VisitWhile(map, [&](const auto& key, const auto& node) { return callback(key, node.value); });
    }

    // Each holds every entry, so that a lookup through either key follows no pointer.
    HashMap<TKey1, Node> mMap1;
    HashMap<TKey2, Node> mMap2;
};

}  // namespace Framework::DataStruct
