#pragma once

#include <utility>
#include <vector>

#include "framework/data_struct/ItemArray.h"

namespace Framework::DataStruct {

template <class TKey, class TValue>
using MapedUnsortedArrayItem = KeyedItem<TKey, TValue>;

/// Items that are read, written and removed by key or by position in constant time. The last item takes the place of
/// a removed one.
template <class TKey, class TValue>
class MapedUnsortedArray : public Detail::ItemArray<TKey, TValue, int, std::vector> {
public:
    TValue GetByKey(const TKey& key) const { return this->ValueAt(IndexOf(key)); }
    TValue GetByIndex(int index) const { return this->ValueAt(index); }

    /// Replaces the value in its place, or else appends it.
    void SetByKey(TKey key, TValue value) {
        if (const int index = IndexOf(key); index >= 0) {
            SetByIndex(index, std::move(value));
        } else {
            PushBack(std::move(key), std::move(value));
        }
    }

    bool SetByIndex(int index, TValue value) {
        if (!this->IsInRange(index)) return false;
        std::swap(this->At(index).value, value);
        return true;
    }

    /// False, with nothing changed, when the key is present.
    bool PushBack(TKey key, TValue value) {
        if (!this->mMap.Add(key, this->Length())) return false;
        this->mList.push_back({std::move(key), std::move(value)});
        return true;
    }

    TValue PopBack() { return RemoveByIndex(this->Length() - 1); }
    TValue RemoveByKey(const TKey& key) { return RemoveByIndex(IndexOf(key)); }
    TValue RemoveByIndex(int index) {
        if (!this->IsInRange(index)) return TValue();
        auto removed = std::move(this->At(index));
        if (index != this->Length() - 1) {
            this->At(index) = std::move(this->mList.back());
            this->mMap.Set(this->At(index).key, index);
        }
        this->mList.pop_back();
        this->mMap.Remove(removed.key);
        return std::move(removed.value);
    }

    void Clear() {
        const auto dropped = std::exchange(this->mList, {});  // A value's destructor may use this array.
        this->mMap.Clear();
    }

private:
    int IndexOf(const TKey& key) const {
        const int* index = this->mMap.Find(key);
        return index ? *index : -1;
    }
};

}  // namespace Framework::DataStruct
