/*
 * Checks a priority queue whose items can also be removed by key. A random run compares it with a
 * std::map from key to priority and inspects the heap order directly. Fixed cases pin down ties,
 * search order, front-change events, a reversed ordering and a queue that vanishes during a
 * search.
 */
#include "framework/data_struct/KeyedPriorityQueue.h"

#include <map>

#include "Model.h"

namespace Tests {
namespace {

using Queue = Framework::KeyedPriorityQueue<char, std::optional<char>, int>;

/// Each value is its key.
void Fill(Queue& queue, std::initializer_list<int> priorities) {
    // Keys restart at 'a' with each call, so a queue is drained before it is filled again: {5, 3}
    // gives a = 5, b = 3.
    char key = 'a';
    for (const int priority : priorities) {
        queue.Enqueue(key, key, priority);
        ++key;
    }
}

std::string Drain(Queue& queue) {
    std::string order;
    while (const auto value = queue.Dequeue()) order += *value;
    return order;
}

TEST(KeyedPriorityQueue, AgreesWithAModel) {
    Framework::KeyedPriorityQueue<int, std::optional<int>, int> queue;
    std::map<int, int> priorities;
    RunRandomly([&](Dice& dice) {
        const int key = dice(60), action = dice(6);
        if (action < 4) {
            if (priorities.emplace(key, dice(20)).second) queue.Enqueue(key, key, priorities[key]);
        } else if (action == 4) {
            EXPECT_EQ(queue.Remove(key), priorities.erase(key) ? std::optional(key) : std::nullopt);
        } else if (const auto front = queue.Dequeue()) {
            // Ties may leave in any order, so the front only has to be no larger than the rest.
            for (const auto& [other, priority] : priorities) EXPECT_LE(priorities.at(*front), priority);
            priorities.erase(*front);
        }

        const auto nodes = ItemsOf(queue);
        EXPECT_EQ(nodes.size(), priorities.size());
        // The parent of item i is (i - 1) / 2, so items 3 and 4 are both compared with item 1.
        for (std::size_t i = 1; i < nodes.size(); ++i) EXPECT_LE(nodes[(i - 1) / 2].Priority, nodes[i].Priority);
        EXPECT_EQ(queue.FindByPriority(10, [&](auto value) { return value == key; }).has_value(),
                  priorities.contains(key) && priorities[key] <= 10);
    });
}

TEST(KeyedPriorityQueue, KeepsItsOrderAmongEqualPrioritiesAndInASearch) {
    Queue queue;
    Fill(queue, {1, 1, 1});
    EXPECT_EQ(Drain(queue), "cab");
    Fill(queue, {1, 1, 1, 1});
    EXPECT_EQ(Drain(queue), "dbca");

    Fill(queue, {5, 3, 7, 4});
    EXPECT_THAT(queue.Keys(), ElementsAre('b', 'd', 'c', 'a'));
    // Both 'a' and 'c' qualify, and 'c' stands first in the array, yet 'a' is found: the search
    // does not follow array order.
    EXPECT_EQ(queue.FindByPriority(7, [](auto value) { return value == 'a' || value == 'c'; }), 'a');
    const auto clear = [&](auto) {
        queue.Clear();
        return false;
    };
    EXPECT_EQ(queue.FindByPriority(7, clear), std::nullopt);
}

TEST(KeyedPriorityQueue, ReportsChangesOfTheFront) {
    Queue queue;
    Trace events;
    queue.FirstElementChanged().Add([&](Queue& sender, const Queue::HeadChangedEventArgs& e) {
        EXPECT_EQ(sender.Peek(), e.NewFirstElement());
        events.push_back({e.OldFirstElement().value_or('-'), e.NewFirstElement().value_or('-')});
    });
    Fill(queue, {5, 3, 7});
    EXPECT_EQ(Drain(queue), "bac");
    // Dequeue reports the new front without an old one and stays silent when the queue empties.
    // Remove, below, names the old front too and does report emptying, as "c-".
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("-a", "ab", "-a", "-c"));
    Fill(queue, {1, 2, 3});
    for (const char key : {'b', 'x', 'a', 'c'}) queue.Remove(key);
    EXPECT_THAT(events, ElementsAre("-a", "ac", "c-"));
}

TEST(KeyedPriorityQueue, AnOverrideTurnsEveryOrdering) {
    struct LargestFirst : Queue {
        bool IsHigher(const int& p1, const int& p2) const override { return p1 >= p2; }
    } queue;
    Fill(queue, {5, 3, 7, 4});
    // The limit turns as well: 3 >= 4 is false, so 'b' lies beyond it.
    EXPECT_EQ(queue.FindByPriority(4, [](auto value) { return value == 'b'; }), std::nullopt);
    EXPECT_EQ(Drain(queue), "cadb");
}

TEST(KeyedPriorityQueue, ASearchEndsWhenItsPredicateDestroysTheQueue) {
    auto queue = std::make_unique<Framework::KeyedPriorityQueue<int, std::optional<int>, int>>();
    for (int i = 0; i < 3; ++i) queue->Enqueue(i, i, i);
    // The limit 9 admits the three items, so it is the loss of the queue that must end the search.
    EXPECT_EQ(queue->FindByPriority(9, [&](auto) { return queue.reset(), false; }), std::nullopt);
}

}  // namespace
}  // namespace Tests
