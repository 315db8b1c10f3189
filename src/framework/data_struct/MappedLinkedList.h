#pragma once

#include <optional>
#include <utility>

#include "framework/data_struct/DoublyLinkedList.h"
#include "framework/data_struct/HashMap.h"
#include "framework/data_struct/KeyedItem.h"

namespace Framework {

template <class TKey, class TValue>
using MappedLinkedListItem = DataStruct::KeyedItem<TKey, TValue>;

/// An ordered map: items are pushed and popped at both ends, and found or removed by key, all in constant time. What is
/// absent gives null. A walk also visits items that are pushed ahead of it, and ends when its current item is removed.
template <class TKey, class TValue>
class MappedLinkedList
    : public DataStruct::Walkable<MappedLinkedList<TKey, TValue>, MappedLinkedListItem<TKey, TValue>> {
public:
    using Item = MappedLinkedListItem<TKey, TValue>;

    int Count() const { return mList.length(); }
    TValue Head() const { return ValueOf(mList.head()); }
    TValue Tail() const { return ValueOf(mList.tail()); }
    bool Has(const TKey& key) const { return mMap.Contains(key); }
    TValue GetByKey(const TKey& key) const {
        const auto* entry = mMap.Find(key);
        return entry ? entry->value : TValue();
    }

    /// Replaces the value in its place, or else pushes it at the back.
    void SetByKey(const TKey& key, TValue value) {
        if (auto* entry = mMap.Find(key)) {
            entry->node->value.value = value;
            std::swap(entry->value, value);
        } else {
            PushBack(key, std::move(value));
        }
    }

    /// Both return false, with nothing changed, when the key is present.
    bool PushFront(const TKey& key, TValue value) {
        return !Has(key) && mMap.Add(key, {value, mList.PushFront({key, value})});
    }
    bool PushBack(const TKey& key, TValue value) {
        return !Has(key) && mMap.Add(key, {value, mList.PushBack({key, value})});
    }

    TValue PopFront() { return Pop(mList.head()); }
    TValue PopBack() { return Pop(mList.tail()); }

    bool RemoveByKey(const TKey& key) {
        const auto entry = mMap.Take(key);
        if (entry) mList.RemoveNode(entry->node);
        return entry.has_value();
    }

    void Clear() {
        const auto dropped = mList.head();  // Owns the nodes after it. A value's destructor may use this list.
        mList.Clear();
        mMap.Clear();
    }

    /// Both call `callback(index, key, value)` until it returns false.
    template <class Callback>
    void Foreach(Callback&& callback) const {
        mList.Foreach(Visitor(callback));
    }
    template <class Callback>
    void ForeachBack(Callback&& callback) const {
        mList.ForeachBack(Visitor(callback));
    }

    DataStruct::Walk<Item> GetEnumerator() const {
        return DataStruct::Walk<Item>([node = mList.head(), isStarted = false]() mutable -> std::optional<Item> {
            if (std::exchange(isStarted, true) && node) node = node->IsLinked() ? node->next : nullptr;
            if (!node || !node->IsLinked()) return std::nullopt;
            return node->value;
        });
    }

private:
    using Node = typename DataStruct::DoublyLinkedList<Item>::Node;

    struct Entry {
        TValue value;  // The node's, again, so that a lookup follows no pointer.
        Node node;
    };

    static TValue ValueOf(const Node& node) { return node ? node->value.value : TValue(); }

    static auto Visitor(auto& callback) {
        return [&callback](int index, const Node& node) {
            const Item item = node->value;
            return callback(index, item.key, item.value) && node->IsLinked();
        };
    }

    TValue Pop(const Node& node) {
        if (node) RemoveByKey(node->value.key);
        return ValueOf(node);
    }

    DataStruct::HashMap<TKey, Entry> mMap;
    DataStruct::DoublyLinkedList<Item> mList;
};

}  // namespace Framework
