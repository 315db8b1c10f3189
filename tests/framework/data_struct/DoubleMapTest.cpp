/*
 * Runs random operations on the two-key containers and on plain list models side by side,
 * comparing return values and full contents after each step. Keys and values come from small
 * ranges, so collisions, the hard part of these containers, happen often. A separate test covers
 * null values and a callback that changes the map during a walk.
 */
#include "framework/data_struct/DoubleMap.h"

#include "Model.h"
#include "framework/data_struct/DoubleKeyMap.h"

namespace Tests {
namespace {

using Framework::DoubleMap;
using Framework::DataStruct::DoubleKeyMap;

TEST(DoubleMap, AgreesWithAModelInWhichRemovingOnePairNeverTouchesAnother) {
    struct Entry {
        int key, value;
        // Whether looking up the value in the reversed map leads to this key.
        bool leadsBack;
    };
    DoubleMap<int, int> map;
    std::vector<Entry> model;
    RunRandomly([&](Dice& dice) {
        const int key = dice(6), value = dice(6), action = dice(4);
        const auto hasKey = [&](Entry entry) { return entry.key == key; };
        if (action < 2) {
            map.Set(key, value);
            std::erase_if(model, hasKey);
            // The newest pair takes over the way back from its value, while older pairs keep their
            // forward entry. After Set(1, 5) and Set(2, 5), RemoveByValue(5) removes key 2 alone;
            // key 1 still maps to 5, but a second RemoveByValue(5) finds nothing.
            for (auto& entry : model) entry.leadsBack &= entry.value != value;
            model.push_back({key, value, true});
        } else if (action == 2) {
            // The comparison also carries out the removal in the model, so it must be evaluated
            // exactly once.
            EXPECT_EQ(map.RemoveByKey(key), std::erase_if(model, hasKey) > 0);
        } else {
            EXPECT_EQ(map.RemoveByValue(value),
                      std::erase_if(model, [&](Entry e) { return e.value == value && e.leadsBack; }) > 0);
        }

        std::multiset<std::pair<int, int>> forward, reverse;
        for (const auto& entry : model) {
            forward.emplace(entry.key, entry.value);
            if (entry.leadsBack) reverse.emplace(entry.value, entry.key);
        }
        EXPECT_EQ(SortedItemsOf(map), forward);
        EXPECT_EQ(SortedItemsOf(map.GetReversedMap()), reverse);
    });
}

TEST(DoubleMap, RefusesNullWholeAndFailsAWalkThatItsCallbackDisturbs) {
    DoubleMap<std::string, std::optional<int>> map;
    // The refused value must not leave its key behind in either direction.
    EXPECT_THROW(map.Set("a", std::nullopt), std::invalid_argument);
    EXPECT_EQ(map.Count(), 0);

    const std::string longKey(100, 'k');
    map.Set(longKey, 1);
    // Clears the map and then still reads its key, so the walk must pass a key that outlives the
    // entry. A hundred letters exceed the inline storage of common string implementations, so a
    // dangling key would refer to freed memory.
    const auto disturb = [&](const std::string& key, auto) {
        map.Clear();
        return key == longKey;
    };
    EXPECT_THROW(map.Foreach(disturb), std::logic_error);
}

TEST(DoubleKeyMap, AgreesWithAModel) {
    using Entry = std::tuple<int, int, int>;
    DoubleKeyMap<int, int, int> map;
    std::multiset<Entry> model;
    RunRandomly([&](Dice& dice) {
        const int key1 = dice(5), key2 = dice(5), value = dice(100), action = dice(6);
        const auto has1 = [&](const Entry& entry) { return std::get<0>(entry) == key1; };
        const auto has2 = [&](const Entry& entry) { return std::get<1>(entry) == key2; };
        if (action < 4) {
            // A pair fits if both keys are unused or belong to the same entry. With (1, 2) stored,
            // Set(1, 2) replaces the value and Set(3, 4) adds an entry, but Set(1, 4) is refused
            // and must change nothing.
            const bool fits =
                std::ranges::all_of(model, [&](const Entry& entry) { return has1(entry) == has2(entry); });
            EXPECT_EQ(map.Set(key1, key2, value), fits);
            if (fits) {
                std::erase_if(model, has1);
                model.emplace(key1, key2, value);
            }
        } else if (action == 4) {
            EXPECT_EQ(map.DeleteByKey1(key1), std::erase_if(model, has1) > 0);
        } else {
            EXPECT_EQ(map.DeleteByKey2(key2), std::erase_if(model, has2) > 0);
        }

        std::multiset<Entry> actual;
        for (const auto& [first, second, held] : map) {
            // Writes the value already held, so the contents stay equal to the model while the
            // walk goes on.
            EXPECT_TRUE(map.Set(first, second, map.getByKey1(first))) << "replacing a value disturbs no walk";
            actual.emplace(first, second, held);
        }
        EXPECT_EQ(actual, model);
        int visits = 0;
        // A visit counts only if the value handed over matches a lookup by the second key, so a
        // wrong pairing shows up as a count below the length.
        map.Foreach2([&](int key, int held) { return held == map.getByKey2(key) && ++visits; });
        EXPECT_EQ(visits, map.length());
    });
}

}  // namespace
}  // namespace Tests
