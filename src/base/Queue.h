#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Base {

/// A first-in first-out ring that keeps its memory, so that a warm queue allocates nothing.
template <class T>
class Queue {
public:
    std::size_t Count() const { return mCount; }
    bool IsEmpty() const { return mCount == 0; }

    void Push(T value) {
        if (mCount == mSlots.size()) Grow();
        mSlots[(mHead + mCount++) & (mSlots.size() - 1)] = std::move(value);
    }

    T Pop() {
        if (mCount == 0) throw std::out_of_range("The queue is empty.");
        T value = std::exchange(mSlots[mHead], T());
        mHead = (mHead + 1) & (mSlots.size() - 1);
        --mCount;
        return value;
    }

    void Swap(Queue& other) noexcept {
        mSlots.swap(other.mSlots);
        std::swap(mHead, other.mHead);
        std::swap(mCount, other.mCount);
    }

private:
    void Grow() {
        std::rotate(mSlots.begin(), mSlots.begin() + static_cast<std::ptrdiff_t>(mHead), mSlots.end());
        mSlots.resize(std::max<std::size_t>(8, mSlots.size() * 2));
        mHead = 0;
    }

    std::vector<T> mSlots;  // A power of two long.
    std::size_t mHead = 0;
    std::size_t mCount = 0;
};

}  // namespace Base
