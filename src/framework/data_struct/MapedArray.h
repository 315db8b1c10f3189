#pragma once

#include <deque>
#include <utility>

#include "framework/data_struct/ItemArray.h"

namespace Framework::DataStruct {

template <class TKey, class TValue>
using MapedArrayItem = KeyedItem<TKey, TValue>;

/// Items that are pushed and popped at both ends, and read by key or by position, all in constant time.
template <class TKey, class TValue>
class MapedArray : public Detail::ItemArray<TKey, TValue, TValue, std::deque> {
public:
    /// Despite their names, these two only read.
    TValue SetByKey(const TKey& key) const { return this->mMap.Get(key); }
    TValue SetByIndex(int index) const { return this->ValueAt(index); }

    /// Does nothing for a position out of range.
    void SetByIndex(int index, TValue value) {
        if (!this->IsInRange(index)) return;
        auto& item = this->At(index);
        this->mMap.Set(item.key, value);
        std::swap(item.value, value);
    }

    /// Both return false, with nothing changed, when the key is present.
    bool PushFront(TKey key, TValue value) {
        if (!this->mMap.Add(key, value)) return false;
        this->mList.push_front({std::move(key), std::move(value)});
        return true;
    }
    bool PushBack(TKey key, TValue value) {
        if (!this->mMap.Add(key, value)) return false;
        this->mList.push_back({std::move(key), std::move(value)});
        return true;
    }

    TValue PopFront() { return Pop(0); }
    TValue PopBack() { return Pop(this->Length() - 1); }

private:
    TValue Pop(int index) {
        if (!this->IsInRange(index)) return TValue();
        auto item = std::move(this->At(index));
        this->mList.erase(this->mList.begin() + index);
        this->mMap.Remove(item.key);
        return std::move(item.value);
    }
};

}  // namespace Framework::DataStruct
