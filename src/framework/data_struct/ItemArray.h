#pragma once

#include <cstddef>
#include <optional>

#include "framework/data_struct/HashMap.h"
#include "framework/data_struct/KeyedItem.h"

namespace Framework::DataStruct::Detail {

/// What `MapedArray` and `MapedUnsortedArray` share: items by position in a `Sequence`, and a map from each key to a
/// `Mapped`. What is absent gives the default value. A walk goes by position, and sees the changes made under it.
template <class TKey, class TValue, class Mapped, template <class...> class Sequence>
class ItemArray : public Walkable<ItemArray<TKey, TValue, Mapped, Sequence>, KeyedItem<TKey, TValue>> {
public:
    using Item = KeyedItem<TKey, TValue>;

    int Length() const { return static_cast<int>(mList.size()); }
    TValue Head() const { return ValueAt(0); }
    TValue Tail() const { return ValueAt(Length() - 1); }
    bool Contains(const TKey& key) const { return mMap.Contains(key); }

    /// Calls `callback(index, key, value)` until it returns false.
    template <class Callback>
    void Foreach(Callback&& callback) const {
        int index = 0;
        for (const auto& [key, value] : *this) {
            if (!callback(int{index++}, key, value)) return;
        }
    }

    Walk<Item> GetEnumerator() const {
        return Walk<Item>([this, watch = mMap.Changes().StartWatch(), index = 0]() mutable -> std::optional<Item> {
            if (watch.IsGone() || !IsInRange(index)) return std::nullopt;
            return mList[static_cast<std::size_t>(index++)];
        });
    }

protected:
    bool IsInRange(int index) const { return index >= 0 && index < Length(); }
    Item& At(int index) { return mList[static_cast<std::size_t>(index)]; }
    TValue ValueAt(int index) const {
        return IsInRange(index) ? mList[static_cast<std::size_t>(index)].value : TValue();
    }

    HashMap<TKey, Mapped> mMap;
    Sequence<Item> mList;
};

}  // namespace Framework::DataStruct::Detail
