#pragma once

#include <initializer_list>
#include <utility>

#include <boost/unordered/unordered_flat_set.hpp>

#include "framework/data_struct/KeyHash.h"
#include "framework/data_struct/Walk.h"

namespace Framework::DataStruct {

/// The set that a `SetMultimap` keeps for each key. A walk throws std::logic_error at its next step after a change.
template <class T>
class HashSet : public Walkable<HashSet<T>, T> {
public:
    HashSet() = default;
    HashSet(std::initializer_list<T> values) : mValues(values) {}

    int Count() const { return static_cast<int>(mValues.size()); }
    bool Contains(const T& value) const { return mValues.contains(value); }

    /// Both return whether the set changed.
    bool Add(T value) { return Noted(mValues.insert(std::move(value)).second); }
    bool Remove(const T& value) { return Noted(mValues.erase(value) > 0); }
    void Clear() {
        mChanges.Note();
        const auto dropped = std::exchange(mValues, {});  // A value's destructor may use this set.
    }

    Walk<T> GetEnumerator() const { return Walk<T>::Over(mValues, mChanges); }

private:
    bool Noted(bool isChanged) {
        if (isChanged) mChanges.Note();
        return isChanged;
    }

    boost::unordered_flat_set<T, KeyHash<T>> mValues;
    ChangeCounter mChanges;
};

}  // namespace Framework::DataStruct
