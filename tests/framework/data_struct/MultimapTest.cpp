/*
 * Tests the array and set variants of the multimap, and one built on a custom operator over
 * std::set. The random comparison serves both variants, which differ in whether a repeated pair is
 * refused. The fixed cases settle which handed-out collections are live and which are copies, and
 * when a walk must fail.
 */
#include "framework/data_struct/Multimap.h"

#include <map>

#include "Model.h"

namespace Tests {
namespace {

using namespace Framework::DataStruct;
using Pair = std::pair<int, int>;

void CompareWithModel(auto& map, bool isSet) {
    std::vector<Pair> model;
    RunRandomly([&](Dice& dice) {
        const int key = dice(6), value = dice(4), action = dice(40);
        const auto found = std::ranges::find(model, Pair(key, value));
        const bool isHeld = found != model.end();
        EXPECT_EQ(map.HasEntry(key, value), isHeld);
        if (action < 20) {
            EXPECT_EQ(map.Put(key, value), !(isSet && isHeld));
            if (!(isSet && isHeld)) model.emplace_back(key, value);
        } else if (action < 36) {
            EXPECT_EQ(map.DeleteEntry(key, value), isHeld);
            if (isHeld) model.erase(found);
        } else if (action < 39) {
            EXPECT_EQ(map.Delete(key), std::erase_if(model, [&](Pair pair) { return pair.first == key; }) > 0);
        } else {
            map.Clear();
            model.clear();
        }

        std::map<int, std::vector<int>> byKey;
        for (const auto& pair : model) byKey[pair.first].push_back(pair.second);
        EXPECT_EQ(SortedItemsOf(map), SortedItemsOf(model));
        EXPECT_EQ(map.Size(), std::ssize(model));
        EXPECT_EQ(map.KeySize(), std::ssize(byKey));
        EXPECT_EQ(map.Has(key), byKey.contains(key));
        // byKey[key] inserts an empty list for an absent key, so the checks of KeySize and Has
        // must come before it.
        EXPECT_EQ(map.ValueSize(key), std::ssize(byKey[key]));
        // Only the array variant is held to the order in which a key's values were put.
        if (!isSet && map.Has(key)) EXPECT_EQ(ItemsOf(*map.Get(key)), byKey[key]);
    });
}

TEST(Multimap, BothVariantsAgreeWithAModel) {
    ArrayMultimap<int, int> array;
    CompareWithModel(array, false);
    SetMultimap<int, int> set;
    CompareWithModel(set, true);
}

TEST(Multimap, HandsOutLiveCollectionsAndKeysAndIndependentClones) {
    SetMultimap<std::string, int> map({{"a", 1}, {"a", 1}});
    const auto keys = map.Keys();
    // True although 1 is already held; the empty list on the next line returns false and must not
    // create the key "b".
    EXPECT_TRUE(map.PutAll("a", {1}));
    EXPECT_FALSE(map.PutAll("b", {}));
    EXPECT_EQ(map.Get("b", true), nullptr);
    // With true, Get hands out a copy, so this 2 does not reach the map, while the 3 added to the
    // live collection does.
    map.Get("a", true)->Add(2);
    map.Get("a")->Add(3);
    map.Put("c", 4);
    // Emptying the live collection leaves its key in place, so Keys still shows "c" while Size
    // counts only 1 and 3.
    map.Get("c")->Clear();
    EXPECT_EQ(map.Size(), 2);
    EXPECT_THAT(SortedItemsOf(keys), ElementsAre("a", "c"));

    std::multiset<int> seen;
    map.ForEach([](auto& values, int value, const std::string&, auto&) { values.insert(value); }, seen);
    EXPECT_THAT(seen, ElementsAre(1, 3));

    const auto orphaned = ArrayMultimap<int, int>({{1, 1}}).Keys();
    EXPECT_EQ(orphaned.Count(), 0);
    EXPECT_THAT(ItemsOf(orphaned), IsEmpty());
}

TEST(Multimap, AWalkCanBeCopiedAndResetAndFailsAfterAnyChange) {
    auto map = std::make_unique<ArrayMultimap<int, int>>(std::vector<Pair>{{1, 1}, {1, 2}});
    auto walk = map->GetEnumerator();
    walk.MoveNext();
    // Iterating over the enumerator runs on from its current position but leaves walk itself on
    // the first pair.
    EXPECT_THAT(ItemsOf(walk), ElementsAre(Pair(1, 2)));
    EXPECT_EQ(walk.Current(), Pair(1, 1));
    walk.Reset();
    EXPECT_EQ(ItemsOf(walk).size(), 2u);

    EXPECT_THROW(map->PutAll(*map), std::logic_error);
    EXPECT_THROW(map->PutAll(1, *map->Get(1)), std::logic_error);
    // The last change destroys the map and so must stay last; a walk that outlives its map has to
    // throw too.
    for (const auto& change : std::vector<Base::Action>{[&] { map->Get(1)->Add(5); }, [&] { map->Put(2, 2); },
                                                        [&] { map->Put(2, 3); }, [&] { map.reset(); }}) {
        walk = map->GetEnumerator();
        walk.MoveNext();
        change();
        EXPECT_THROW(walk.MoveNext(), std::logic_error);
    }
}

TEST(Multimap, TakesAnOperatorOverAStandardContainer) {
    using Sorted = std::set<int>;
    struct Operator : CollectionOperator<int, Sorted> {
        Sorted Create() override { return {}; }
        Sorted Clone(const Sorted& set) override { return set; }
        bool Add(const int& value, Sorted& set) override { return value >= 0 && set.insert(value).second; }
        int Size(const Sorted& set) override { return static_cast<int>(set.size()); }
        bool Delete(const int& value, Sorted& set) override { return set.erase(value) > 0; }
        bool Has(const int& value, const Sorted& set) override { return set.contains(value); }
    };
    struct Custom : Multimap<int, int, Sorted> {
        // Add refuses the -1, so key 2 must not appear in the map.
        Custom() : Multimap(std::make_shared<Operator>(), {{1, 9}, {1, 3}, {2, -1}}) {}
        std::string ToStringTag() const override { return "Custom"; }
    } map;
    EXPECT_FALSE(map.Has(2));
    std::vector<int> seen;
    for (const auto& [key, value] : map) {
        // Clearing the stored set would cut short an iteration over that very set, yet 9 must
        // still arrive after 3.
        map.Get(key)->clear();
        seen.push_back(value);
    }
    EXPECT_THAT(seen, ElementsAre(3, 9));
}

}  // namespace
}  // namespace Tests
