#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/data_struct/Walk.h"

namespace Framework::DataStruct {

/// The list that an `ArrayMultimap` keeps for each key. A position out of range throws std::out_of_range, and a walk
/// throws std::logic_error at its next step once a value was added or removed.
template <class T>
class GrowableList : public Walkable<GrowableList<T>, T> {
public:
    GrowableList() = default;
    GrowableList(std::initializer_list<T> values) : mValues(values) {}

    int Count() const { return static_cast<int>(mValues.size()); }
    bool Contains(const T& value) const { return Find(value) != mValues.end(); }
    decltype(auto) operator[](int index) { return mValues.at(static_cast<std::size_t>(index)); }
    decltype(auto) operator[](int index) const { return mValues.at(static_cast<std::size_t>(index)); }

    /// Always true.
    bool Add(T value) {
        mChanges.Note();
        mValues.push_back(std::move(value));
        return true;
    }

    /// Removes the first equal value, and returns whether there was one.
    bool Remove(const T& value) {
        const auto found = Find(value);
        if (found == mValues.end()) return false;
        RemoveAt(static_cast<int>(found - mValues.begin()));
        return true;
    }

    T RemoveAt(int index) {
        T value = std::move((*this)[index]);
        mChanges.Note();
        mValues.erase(mValues.begin() + index);
        return value;
    }

    void Clear() {
        mChanges.Note();
        const auto dropped = std::exchange(mValues, {});  // A value's destructor may use this list.
    }

    Walk<T> GetEnumerator() const { return Walk<T>::Over(mValues, mChanges); }

private:
    auto Find(const T& value) const { return std::find(mValues.begin(), mValues.end(), value); }

    std::vector<T> mValues;
    ChangeCounter mChanges;
};

}  // namespace Framework::DataStruct
