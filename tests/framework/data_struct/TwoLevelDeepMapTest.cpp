/*
 * Tests a map keyed by two levels, with and without a reverse index from value to key pair. The
 * model keeps pairs, index and first keys apart, because the two modes differ in what a deletion
 * by value touches. The fixed cases cover limited deletion, updates of absent entries, and walks
 * that must fail after a change.
 */
#include "framework/data_struct/TwoLevelDeepMap.h"

#include <map>
#include <ranges>
#include <set>

#include "Model.h"

namespace Tests {
namespace {

using Framework::DataStruct::TwoLevelDeepMap;
using Map = TwoLevelDeepMap<int, int, int>;

TEST(TwoLevelDeepMap, AgreesWithAModelWithOrWithoutItsReverseIndex) {
    using Keys = std::pair<int, int>;
    for (const bool useReverse : {true, false}) {
        Map map(useReverse);
        std::map<Keys, int> model;
        std::map<int, Keys> index;  // Where each value was stored last, as long as that pair holds it.
        std::set<int> firstKeys;    // Without the index, deleting by value keeps a first key that it empties.
        const auto erase = [&](Keys keys) {
            const auto node = model.extract(keys);
            // The index entry goes even if it names another pair: after (0, 0) = 5 and then (1, 0)
            // = 5, erasing (0, 0) takes 5 out of the index although (1, 0) still holds it.
            if (node) index.erase(node.mapped());
            return !node.empty();
        };
        const auto eraseWithKey = [&](Keys keys) {
            const bool erased = erase(keys);
            // Second keys start at 0, so this finds the first remaining pair under the same first
            // key, if there is one.
            const auto rest = model.lower_bound({keys.first, 0});
            if (erased && (rest == model.end() || rest->first.first != keys.first)) firstKeys.erase(keys.first);
            return erased;
        };
        RunRandomly([&](Dice& dice) {
            const int key1 = dice(4), key2 = dice(3), value = dice(8), action = dice(8);
            const Keys keys(key1, key2);
            if (action < 4) {
                map.Set(key1, key2, value);
                // Storing an equal value in the same pair leaves the index as it is. Otherwise the
                // old value must leave the index before the new one enters.
                if (!model.contains(keys) || model[keys] != value) {
                    erase(keys);
                    model[keys] = value;
                    index[value] = keys;
                }
                firstKeys.insert(key1);
            } else if (action < 6) {
                EXPECT_EQ(map.DeleteByTwoKey(key1, key2), eraseWithKey(keys));
            } else if (action == 6) {
                EXPECT_EQ(map.DeleteByKey(key1), firstKeys.erase(key1) > 0);
                for (const int each : {0, 1, 2}) erase({key1, each});
            } else if (useReverse) {
                map.DeleteValue(value, 0);
                // At most one pair goes, the indexed one; without the index, the branch below
                // removes each match but no first key.
                if (index.contains(value)) eraseWithKey(index[value]);
            } else {
                map.DeleteValue(value, 0);
                std::erase_if(model, [&](const auto& pair) { return pair.second == value; });
            }

            std::map<Keys, int> actual;
            for (const auto& [first, second, held] : map) actual[{first, second}] = held;
            EXPECT_EQ(actual, model);
            EXPECT_EQ(map.Size(), std::ssize(model));
            EXPECT_EQ(map.Length(), std::ssize(firstKeys));
            EXPECT_EQ(map.HasKey(key1), firstKeys.contains(key1));
            for (int each = 0; each < 8; ++each) {
                const bool isHeld = std::ranges::count(model | std::views::values, each) > 0;
                EXPECT_EQ(map.HasValue(each), useReverse ? index.contains(each) : isHeld);
            }
        });
    }
}

TEST(TwoLevelDeepMap, WithoutTheIndexDeletesSomeOrAllMatchesAndKeepsTheFirstKeys) {
    // Has equality but no std::hash, so the map must accept a value type that cannot be hashed.
    struct Unhashed {
        int number = 0;
        bool operator==(const Unhashed&) const = default;
    };
    // Three pairs hold 7, so a limit of 1 leaves 2, and 9 is more than needed; zero and negative
    // limits remove each match.
    for (const auto [times, left] : {std::pair(1, 2), {2, 1}, {9, 0}, {0, 0}, {-1, 0}}) {
        TwoLevelDeepMap<int, int, Unhashed> map;
        for (const int key : {1, 2, 3}) map.Set(key, 0, {7});
        map.Set(1, 1, {8});
        map.DeleteValue({7}, times);
        EXPECT_EQ(map.Size(), left + 1);
        EXPECT_EQ(map.HasValue({7}), left > 0);
        EXPECT_EQ(map.Length(), 3);
    }
}

TEST(TwoLevelDeepMap, UpdatesAnAbsentNumberFromZeroAndAnAbsentTextToTheDefault) {
    Map numbers;
    // An absent number is updated from 0, giving 1, and the 5 is ignored; an absent text, below,
    // becomes "a" without being updated.
    numbers.UpdateOriginValue(1, 1, 5, [](int n) { return n + 1; });
    EXPECT_EQ(numbers.GetByTwoKey(1, 1), 1);

    TwoLevelDeepMap<int, int, std::string> texts;
    for (const auto* expected : {"a", "a+"}) {
        texts.UpdateOriginValue(1, 1, "a", [](const std::string& text) { return text + "+"; });
        EXPECT_EQ(texts.GetByTwoKey(1, 1), expected);
    }
}

TEST(TwoLevelDeepMap, AWalkFailsOnceEitherLevelChanges) {
    Map map;
    map.Set(1, 1, 1);
    EXPECT_THROW(map.Foreach([&](int, int, int) { return map.GetByKey(1)->Add(2, 2); }), std::logic_error);
    EXPECT_THROW(map.Foreach([&](int, int, int) { return map.DeleteByKey(1); }), std::logic_error);
}

}  // namespace
}  // namespace Tests
