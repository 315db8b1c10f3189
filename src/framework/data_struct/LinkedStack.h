#pragma once

#include <forward_list>
#include <utility>

#include "framework/base/FrameworkException.h"
#include "framework/data_struct/Walk.h"

namespace Framework::DataStruct {

/// A stack of linked nodes that takes any value, and throws `FrameworkException` when it is asked for what it does not
/// have. A walk goes from the top down, and throws std::logic_error at its next step after a change.
template <class TData>
class LinkedStack : public Walkable<LinkedStack<TData>, TData>, Pinned {
public:
    int Length() const { return mCount; }
    bool IsEmpty() const { return mNodes.empty(); }

    TData Top() const {
        CheckNotEmpty();
        return mNodes.front();
    }

    void Push(TData value) {
        mNodes.push_front(std::move(value));
        ++mCount;
        mChanges.Note();
    }

    TData Pop() {
        CheckNotEmpty();
        TData value = std::move(mNodes.front());
        mNodes.pop_front();
        --mCount;
        mChanges.Note();
        return value;
    }

    Walk<TData> GetEnumerator() const { return Walk<TData>::Over(mNodes, mChanges); }

private:
    void CheckNotEmpty() const {
        if (IsEmpty()) throw FrameworkException("Stack is empty");
    }

    std::forward_list<TData> mNodes;
    int mCount = 0;
    ChangeCounter mChanges;
};

}  // namespace Framework::DataStruct
