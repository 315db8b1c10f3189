#pragma once

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "support/Support.h"

namespace Tests {

/// Seeded choices for the tests that compare a container with a simple model.
class Dice {
public:
    /// From 0 to below `sides`.
    int operator()(int sides) { return static_cast<int>(mEngine() % static_cast<unsigned>(sides)); }

private:
    std::mt19937 mEngine{20240607};
};

/// Calls `step(dice)` a few thousand times, and stops at the first failure.
template <class Step>
void RunRandomly(Step step) {
    Dice dice;
    for (int i = 0; i < 3000; ++i) {
        step(dice);
        ASSERT_FALSE(testing::Test::HasFailure()) << "at step " << i;
    }
}

template <class Range>
auto ItemsOf(const Range& range) {
    return std::vector(range.begin(), range.end());
}

/// For containers that promise no order.
template <class Range>
auto SortedItemsOf(const Range& range) {
    return std::multiset(range.begin(), range.end());
}

}  // namespace Tests
