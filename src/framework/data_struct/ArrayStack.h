#pragma once

#include <utility>

#include "framework/base/FrameworkException.h"
#include "framework/data_struct/GrowableList.h"
#include "framework/data_struct/Null.h"

namespace Framework::DataStruct {

/// A stack in an array that refuses null, and gives the default value when it is empty. A walk goes from the bottom up,
/// and throws std::logic_error at its next step after a change.
template <class T>
class ArrayStack : public Walkable<ArrayStack<T>, T> {
public:
    int Length() const { return mArray.Count(); }
    bool IsEmpty() const { return Length() == 0; }
    T Top() const { return IsEmpty() ? T() : mArray[Length() - 1]; }
    T Bottom() const { return IsEmpty() ? T() : mArray[0]; }

    /// True, or throws `FrameworkException`.
    bool Push(T element) {
        if (IsNull(element)) throw FrameworkException("can not push null");
        return mArray.Add(std::move(element));
    }
    T Pop() { return IsEmpty() ? T() : mArray.RemoveAt(Length() - 1); }
    void Clear() { mArray.Clear(); }

    Walk<T> GetEnumerator() const { return mArray.GetEnumerator(); }

private:
    GrowableList<T> mArray;
};

}  // namespace Framework::DataStruct
