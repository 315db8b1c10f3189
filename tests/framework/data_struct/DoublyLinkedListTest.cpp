/*
 * Puts the doubly linked list and MultiDictionary through the same random operations as plain
 * standard containers, comparing results and contents after each step, so a mismatch surfaces
 * where it arises. Fixed cases then change a container under a running walk, misuse it, and free a
 * very long chain.
 */
#include "framework/data_struct/DoublyLinkedList.h"

#include <map>

#include "Model.h"
#include "framework/data_struct/MultiDictionary.h"

namespace Tests {
namespace {

using Framework::MultiDictionary;
using List = Framework::DataStruct::DoublyLinkedList<int>;

TEST(DoublyLinkedList, AgreesWithAModelWhileNodesAreLinkedInAgain) {
    List list;
    // Both hold node handles: model in list order, spare those that left the list and can be
    // linked in again.
    std::vector<List::Node> model, spare;
    RunRandomly([&](Dice& dice) {
        const int action = model.empty() ? 0 : dice(8);
        // An empty model forces action 0 and skips this roll, because dice(0) would be a modulo by
        // zero.
        const auto at = model.begin() + (model.empty() ? 0 : dice(static_cast<int>(model.size())));
        if (action == 0) {
            model.push_back(list.PushBack(dice(5)));
        } else if (action == 1) {
            model.insert(model.begin(), list.PushFront(dice(5)));
        } else if (action == 2) {
            model.insert(at + 1, list.AddAfter(*at, dice(5)));
        } else if (action == 3 && !spare.empty()) {
            // This node has already left the list, so removing it again must leave the length
            // unchanged.
            list.RemoveNode(spare.back());
            model.insert(at, list.AddBefore(*at, spare.back()));
            spare.pop_back();
        } else {
            // Values 0 to 4 repeat, so Remove takes the first equal node, which need not be the
            // one at `at`. Action 3 also comes here while spare is empty.
            const auto first = std::ranges::find(model, (*at)->value, [](const auto& node) { return node->value; });
            const auto removed = action == 4 ? model.begin() : action == 5 ? model.end() - 1 : first;
            spare.push_back(action == 4 ? list.PopFront() : action == 5 ? list.PopBack() : list.Remove((*at)->value));
            EXPECT_EQ(spare.back(), *removed);
            model.erase(removed);
        }

        std::size_t visits = 0;
        // Only a match counts as a visit, so the total reaches twice the size only if both walks
        // number nodes from the front, the backward one from size - 1 down to 0.
        const auto check = [&](int index, const List::Node& node) { return node == model.at(index) && ++visits; };
        list.Foreach(check);
        list.ForeachBack(check);
        EXPECT_EQ(visits, 2 * model.size());
        EXPECT_EQ(list.length(), std::ssize(model));
    });
}

TEST(DoublyLinkedList, WalksGoOnThroughRemovedNodesAndMisuseChangesNothing) {
    for (const bool isBackward : {false, true}) {
        List list;
        for (int i = 0; i < 4; ++i) list.PushBack(i);
        EXPECT_THROW(list.AddAfter(list.tail(), list.head()), std::invalid_argument);
        EXPECT_THROW(List().AddAfter(list.head(), 1), std::invalid_argument);
        EXPECT_THAT(ItemsOf(list), ElementsAre(0, 1, 2, 3));

        int visits = 0;
        // The first call empties the list, yet three more visits must follow, so a removed node
        // has to keep its way to the next one.
        const auto empty = [&](int, const List::Node&) {
            while (isBackward ? list.PopBack() : list.PopFront()) {
            }
            return ++visits > 0;
        };
        isBackward ? list.ForeachBack(empty) : list.Foreach(empty);
        EXPECT_EQ(visits, 4);
    }
}

TEST(DoublyLinkedList, AMillionNodesAreFreedWithoutRecursion) {
    auto list = std::make_unique<List>();
    for (int i = 0; i < 1'000'000; ++i) list->PushBack(i);
    auto second = list->head()->next;
    const std::weak_ptr last = list->tail();
    list.reset();
    EXPECT_FALSE(second->previous);
    EXPECT_EQ(second->next->previous->value, 1);
    // Releases the last outside handle to 999,999 linked nodes; one nested destructor call per
    // node could exhaust the stack.
    second.reset();
    EXPECT_TRUE(last.expired());
}

TEST(MultiDictionary, AgreesWithAModel) {
    MultiDictionary<int, int> map;
    std::map<int, std::vector<int>> model;
    RunRandomly([&](Dice& dice) {
        const int key = dice(6), value = dice(3), action = dice(10);
        // An absent key gets an empty list here, which is erased again before the comparison
        // because the map itself holds no such key.
        auto& values = model[key];
        const auto found = std::ranges::find(values, value);
        EXPECT_EQ(map.Contains(key, value), found != values.end());
        if (action < 4) {
            map.Add(key, value);
            values.push_back(value);
        } else if (action < 9) {
            EXPECT_EQ(map.Remove(key, value), found != values.end());
            if (found != values.end()) values.erase(found);
        } else {
            EXPECT_EQ(map.RemoveAll(key), !std::exchange(values, {}).empty());
        }
        EXPECT_EQ(map[key].Count(), std::ssize(values));
        if (values.empty()) model.erase(key);

        std::map<int, std::vector<int>> actual;
        for (const auto& [each, span] : map) actual[each] = ItemsOf(span);
        EXPECT_EQ(actual, model);
    });
}

TEST(MultiDictionary, ASpanShowsAdditionsAndStaysWithinItsKeyWhenOutOfDate) {
    MultiDictionary<char, int> map;
    map.Add('a', 1);
    map.Add('b', 2);
    const auto span = map['a'];
    auto walk = map.GetEnumerator();
    map.Add('a', 9);
    EXPECT_THAT(ItemsOf(span), ElementsAre(1, 9));
    EXPECT_THROW(walk.MoveNext(), std::logic_error);

    map.Remove('a', 1);
    map.Remove('a', 9);
    map.Clear();
    // 2 was stored under 'b', so a stale span of 'a' must not find it.
    EXPECT_FALSE(span.Contains(2));
    EXPECT_EQ(ErrorOf([&] { ItemsOf(map['a']); }), "Range is invalid.");
    EXPECT_EQ(ErrorOf([&] { Framework::LinkedListSpan<int>(span.First(), span.First()); }), "Range is invalid.");
}

}  // namespace
}  // namespace Tests
