#pragma once

#include <memory>
#include <utility>

#include "framework/data_struct/DoublyLinkedList.h"
#include "framework/data_struct/HashMap.h"
#include "framework/data_struct/LinkedListSpan.h"

namespace Framework {

/// Maps each key to its values, in the order of adding. They are a run of one linked list, which a sentinel node
/// closes. A walk gives (key, span) pairs, and throws std::logic_error at its next step after a change.
template <class TKey, class TValue>
class MultiDictionary final
    : public DataStruct::Walkable<MultiDictionary<TKey, TValue>, std::pair<TKey, LinkedListSpan<TValue>>> {
public:
    using Span = LinkedListSpan<TValue>;

    /// The number of keys.
    int Count() const { return mDictionary.Count(); }

    /// Not valid when the key is absent. It shows later additions, and is out of date once its first value is removed.
    Span operator[](const TKey& key) const { return mDictionary.Get(key); }
    bool TryGetValue(const TKey& key, Span& range) const {
        range = (*this)[key];
        return range.IsValid();
    }

    bool Contains(const TKey& key) const { return mDictionary.Contains(key); }
    bool Contains(const TKey& key, const TValue& value) const {
        const auto* range = mDictionary.Find(key);
        return range && range->Contains(value);
    }

    void Add(const TKey& key, TValue value) {
        if (const auto* range = mDictionary.Find(key)) {
            mLinkedList.AddBefore(range->Terminal(),
                                  std::make_shared<DataStruct::DoublyLinkedListNode<TValue>>(std::move(value)));
        } else {
            auto first = mLinkedList.PushBack(std::move(value));
            mDictionary.Add(key, Span(std::move(first), mLinkedList.PushBack(TValue())));
        }
        mChanges.Note();
    }

    /// Removes the key's first equal value. A key goes with its last value.
    bool Remove(const TKey& key, const TValue& value) {
        auto* range = mDictionary.Find(key);
        const auto node = range ? range->Find(value) : nullptr;
        if (!node) return false;
        if (node == range->First()) {
            if (node->next == range->Terminal()) return RemoveAll(key);
            *range = Span(node->next, range->Terminal());
        }
        mLinkedList.RemoveNode(node);
        mChanges.Note();
        return true;
    }

    bool RemoveAll(const TKey& key) {
        const auto range = mDictionary.Take(key);
        if (!range) return false;
        // The sentinel goes last, so that a span that is out of date still ends there and not among other keys' values.
        for (auto node = range->First(); node != range->Terminal(); node = node->next) mLinkedList.RemoveNode(node);
        mLinkedList.RemoveNode(range->Terminal());
        return true;
    }

    void Clear() {
        mDictionary.Clear();
        mLinkedList.Clear();
    }

    DataStruct::Walk<std::pair<TKey, Span>> GetEnumerator() const {
        return mDictionary.GetEnumerator().Guarded(mChanges);
    }

private:
    DataStruct::DoublyLinkedList<TValue> mLinkedList;
    DataStruct::HashMap<TKey, Span> mDictionary;
    DataStruct::ChangeCounter mChanges;  // For the changes that leave the set of keys as it is.
};

}  // namespace Framework
