#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "base/LockedMulticast.h"
#include "framework/data_struct/Null.h"
#include "framework/data_struct/Walk.h"

namespace Framework {

template <class T>
class KeyedPriorityQueueHeadChangedEventArgs {
public:
    KeyedPriorityQueueHeadChangedEventArgs(T oldFirstElement, T newFirstElement)
        : mOldFirstElement(std::move(oldFirstElement)), mNewFirstElement(std::move(newFirstElement)) {}

    const T& OldFirstElement() const { return mOldFirstElement; }
    const T& NewFirstElement() const { return mNewFirstElement; }

private:
    T mOldFirstElement;
    T mNewFirstElement;
};

namespace DataStruct::Detail {

template <class K, class V, class P>
struct HeapNode {
    K Key;
    V Value;
    P Priority;
};

}  // namespace DataStruct::Detail

/// A binary heap of values with a key and a priority, the smallest priority first. Equal priorities do not come out in
/// the order of enqueuing. Keys are not indexed and may repeat. What is absent gives null. A walk goes in the heap's
/// own order, and throws std::logic_error at its next step after a change.
template <class K, class V, class P>
class KeyedPriorityQueue
    : public DataStruct::Walkable<KeyedPriorityQueue<K, V, P>, DataStruct::Detail::HeapNode<K, V, P>> {
    static_assert(DataStruct::Nullable<V>, "Null means no entry: use a pointer or a std::optional as the value.");

public:
    using HeapNode = DataStruct::Detail::HeapNode<K, V, P>;
    using HeadChangedEventArgs = KeyedPriorityQueueHeadChangedEventArgs<V>;
    using HeadChangedEvent = Base::LockedMulticast<void(KeyedPriorityQueue& sender, const HeadChangedEventArgs& e)>;

    virtual ~KeyedPriorityQueue() = default;

    /// Raised once the front value has changed. `Dequeue` reports the old one as null, and raises nothing when it
    /// empties the queue; nor does `Clear`. Any thread may subscribe.
    HeadChangedEvent& FirstElementChanged() { return mFirstElementChanged; }

    int Count() const { return static_cast<int>(mHeap.size()); }
    V Peek() const { return mHeap.empty() ? V() : mHeap.front().Value; }
    std::vector<K> Keys() const { return Column(&HeapNode::Key); }
    std::vector<V> Values() const { return Column(&HeapNode::Value); }

    void Enqueue(K key, V value, P priority) {
        V oldHead = Peek();
        mChanges.Note();
        mHeap.push_back({std::move(key), std::move(value), std::move(priority)});
        Rise(mHeap.size() - 1);
        RaiseHeadChangedEvent(std::move(oldHead));
    }

    V Dequeue() { return mHeap.empty() ? V() : RemoveAt(0, V()); }

    /// Removes the first entry with this key in the heap's order, after a linear search.
    V Remove(const K& key) {
        const auto found = std::ranges::find(mHeap, key, &HeapNode::Key);
        return found == mHeap.end() ? V() : RemoveAt(static_cast<std::size_t>(found - mHeap.begin()), Peek());
    }

    /// The first value that `match` accepts among those at least as high as `priority`, in the heap's pre-order.
    template <class Match>
    V FindByPriority(const P& priority, Match&& match) const {
        return Search(priority, 0, match, mChanges.StartWatch());
    }

    void Clear() {
        mChanges.Note();
        const auto dropped = std::exchange(mHeap, {});  // A value's destructor may use this queue.
    }

    DataStruct::Walk<HeapNode> GetEnumerator() const { return DataStruct::Walk<HeapNode>::Over(mHeap, mChanges); }

protected:
    /// Decides every ordering. An equal priority counts as higher.
    virtual bool IsHigher(const P& p1, const P& p2) const { return !(p2 < p1); }

private:
    bool IsAbove(std::size_t i, std::size_t j) const { return IsHigher(mHeap[i].Priority, mHeap[j].Priority); }

    void Rise(std::size_t i) {
        for (; i > 0 && IsAbove(i, (i - 1) / 2); i = (i - 1) / 2) std::swap(mHeap[i], mHeap[(i - 1) / 2]);
    }

    void Heapify(std::size_t i) {
        auto best = i;
        for (const auto child : {2 * i + 1, 2 * i + 2}) {
            if (child < mHeap.size() && IsAbove(child, best)) best = child;
        }
        if (best == i) return;
        std::swap(mHeap[i], mHeap[best]);
        Heapify(best);
    }

    V RemoveAt(std::size_t i, V reportedHead) {
        mChanges.Note();
        std::swap(mHeap[i], mHeap.back());
        V value = std::move(mHeap.back().Value);
        mHeap.pop_back();
        if (i < mHeap.size()) {
            Heapify(i);
            Rise(i);
        }
        RaiseHeadChangedEvent(std::move(reportedHead));
        return value;
    }

    V Search(const P& priority, std::size_t i, auto& match, const DataStruct::ChangeCounter::Watch& watch) const {
        if (i >= mHeap.size() || !IsHigher(mHeap[i].Priority, priority)) return V();
        if (V value = mHeap[i].Value; match(std::as_const(value)) && !DataStruct::IsNull(value)) return value;
        if (watch.IsGone()) return V();
        V left = Search(priority, 2 * i + 1, match, watch);
        return DataStruct::IsNull(left) && !watch.IsGone() ? Search(priority, 2 * i + 2, match, watch) : left;
    }

    void RaiseHeadChangedEvent(V oldHead) {
        if (mFirstElementChanged.IsEmpty() || oldHead == Peek()) return;
        const HeadChangedEventArgs e(std::move(oldHead), Peek());
        const auto watch = mChanges.StartWatch();
        mFirstElementChanged.Snapshot().ForEach([&](const auto& handler) {
            if (!watch.IsGone()) handler(*this, e);
        });
    }

    template <class Field>
    std::vector<Field> Column(Field HeapNode::* field) const {
        std::vector<Field> column;
        column.reserve(mHeap.size());
        for (const auto& node : mHeap) column.push_back(node.*field);
        return column;
    }

    std::vector<HeapNode> mHeap;
    HeadChangedEvent mFirstElementChanged;
    DataStruct::ChangeCounter mChanges;
};

}  // namespace Framework
