/*
 * Tests three ordered maps against one model, a vector of key and value pairs. Each random step
 * builds a Turn, which rolls the inputs and looks up the key before anything changes; the step
 * then applies matching operations to map and model and compares them. Fixed cases cover walks
 * under change, keys whose object is gone, and values that call back while being freed.
 */
#include "Model.h"
#include "base/Any.h"
#include "framework/data_struct/MapedArray.h"
#include "framework/data_struct/MapedUnsortedArray.h"
#include "framework/data_struct/MappedLinkedList.h"

namespace Tests {
namespace {

using namespace Framework::DataStruct;
using Framework::MappedLinkedList;
using Value = std::optional<int>;
using Items = std::vector<std::pair<int, Value>>;

/// One random step's choices, and the model's side of the operations that the three containers share.
struct Turn {
    // Members are initialised in declaration order, and index and found need model and key first.
    // With 3 items index runs from -1 to 3; found equals Size() for an absent key, which Has
    // rejects.
    Turn(Items& items, Dice& dice)
        : model(items),
          key(dice(10)),
          value(dice(100)),
          index(dice(Size() + 2) - 1),
          found(static_cast<int>(std::ranges::find(model, key, &Items::value_type::first) - model.begin())) {}

    int Size() const { return static_cast<int>(model.size()); }
    bool Has(int at) const { return at >= 0 && at < Size(); }
    Value At(int at) const { return Has(at) ? model[at].second : Value(); }
    // found dates from the start of the step, so call this before anything shifts the items. A
    // held key is refused and keeps its value.
    bool Insert(int at) { return !Has(found) && (model.emplace(model.begin() + at, key, value), true); }
    // The assignment yields the optional, which tests true even when it holds 0, so a write within
    // range returns true.
    bool Write(int at) { return Has(at) && (model[at].second = value); }
    Value Erase(int at) {
        const auto erased = At(at);
        if (Has(at)) model.erase(model.begin() + at);
        return erased;
    }
    // Mirrors a removal that fills the gap with the last item: taking b from a, b, c, d leaves a,
    // d, c.
    Value SwapAndErase(int at) {
        if (!Has(at)) return {};
        std::swap(model[at], model.back());
        return Erase(Size() - 1);
    }

    void Compare(const auto& map) const {
        Items actual;
        map.Foreach([&](int at, int each, Value held) {
            actual.emplace_back(each, held);
            return at + 1 == std::ssize(actual);
        });
        EXPECT_EQ(actual, model);
        EXPECT_EQ(std::ranges::distance(map), Size());
        EXPECT_EQ(map.Head(), At(0));
        EXPECT_EQ(map.Tail(), At(Size() - 1));
    }

    /// Takes the actions 0 to 3.
    void PushOrPop(auto& map, int action) {
        if (action == 0) EXPECT_EQ(map.PushFront(key, value), Insert(0));
        if (action == 1) EXPECT_EQ(map.PushBack(key, value), Insert(Size()));
        if (action == 2) EXPECT_EQ(map.PopFront(), Erase(0));
        if (action == 3) EXPECT_EQ(map.PopBack(), Erase(Size() - 1));
    }

    Items& model;
    int key;
    Value value;
    int index;  // Sometimes just out of range.
    int found;
};

TEST(MapedArray, AgreesWithAModel) {
    MapedArray<int, Value> map;
    Items model;
    RunRandomly([&](Dice& dice) {
        Turn turn(model, dice);
        EXPECT_EQ(map.SetByKey(turn.key), turn.At(turn.found));
        EXPECT_EQ(map.SetByIndex(turn.index), turn.At(turn.index));
        map.SetByIndex(turn.index, turn.value);
        turn.Write(turn.index);
        // Rolls 4 and 5 wrap to 0 and 1, so pushes are twice as likely as pops and the map tends
        // to grow.
        turn.PushOrPop(map, dice(6) % 4);
        turn.Compare(map);
    });
}

TEST(MapedUnsortedArray, AgreesWithAModel) {
    MapedUnsortedArray<int, Value> map;
    Items model;
    RunRandomly([&](Dice& dice) {
        Turn turn(model, dice);
        EXPECT_EQ(map.GetByKey(turn.key), turn.At(turn.found));
        EXPECT_EQ(map.GetByIndex(turn.index), turn.At(turn.index));
        switch (dice(8)) {
            case 0: EXPECT_EQ(map.PopBack(), turn.Erase(turn.Size() - 1)); break;
            case 1: EXPECT_EQ(map.RemoveByKey(turn.key), turn.SwapAndErase(turn.found)); break;
            case 2: EXPECT_EQ(map.RemoveByIndex(turn.index), turn.SwapAndErase(turn.index)); break;
            case 3: EXPECT_EQ(map.SetByIndex(turn.index, turn.value), turn.Write(turn.index)); break;
            case 4: EXPECT_EQ(map.PushBack(turn.key, turn.value), turn.Insert(turn.Size())); break;
            default:
                map.SetByKey(turn.key, turn.value);
                // SetByKey overwrites a held key in place and appends a new one; Write fails
                // exactly when the key was absent.
                if (!turn.Write(turn.found)) turn.Insert(turn.Size());
        }
        turn.Compare(map);
    });
}

TEST(MapedUnsortedArray, AWalkSeesTheChangesMadeUnderIt) {
    auto map = std::make_unique<MapedUnsortedArray<char, int>>();
    for (const char key : {'a', 'b', 'c', 'd', 'e'}) map->PushBack(key, 0);
    std::string seen;
    for (const auto& item : *map) {
        // The last item fills the gap, giving a, e, c, d. The walk meets e next, and then c
        // destroys the map, so d is not seen.
        if (item.key == 'a') map->RemoveByKey('b');
        if (item.key == 'c') map.reset();
        // For 'c' this runs after the map is gone, so item must not depend on the map's storage.
        seen += item.key;
    }
    EXPECT_EQ(seen, "aec");
}

TEST(MappedLinkedList, AgreesWithAModel) {
    MappedLinkedList<int, Value> map;
    Items model;
    RunRandomly([&](Dice& dice) {
        Turn turn(model, dice);
        EXPECT_EQ(map.GetByKey(turn.key), turn.At(turn.found));
        const int action = dice(7);
        turn.PushOrPop(map, action);
        if (action == 4) EXPECT_EQ(map.RemoveByKey(turn.key), turn.Erase(turn.found).has_value());
        if (action > 4) {
            map.SetByKey(turn.key, turn.value);
            if (!turn.Write(turn.found)) turn.Insert(turn.Size());
        }
        turn.Compare(map);
    });
}

TEST(MappedLinkedList, AWalkVisitsWhatIsPushedAheadAndEndsAtARemovedItem) {
    MappedLinkedList<char, Value> map;
    for (const char key : {'c', 'd'}) map.PushBack(key, 0);
    std::string seen;
    map.ForeachBack([&](int index, char key, Value) {
        seen += key + std::to_string(index);
        for (const char pushed : {'b', 'a'}) map.PushFront(pushed, 0);
        // On reaching b the list is a, b, c, d. Indexes went on counting down from the original 1,
        // so b gets -1, and removing it during its own visit ends the walk before a.
        if (key == 'b') map.RemoveByKey(key);
        return true;
    });
    EXPECT_EQ(seen, "d1c0b-1");
}

TEST(OrderedMaps, AKeyWhoseWatchedObjectIsGoneCanStillLeave) {
    const auto check = [](auto map) {
        {
            Base::Object gone;
            // The key refers to an object that dies at the closing brace, before PopBack has to
            // take the key out again.
            map->PushBack(&gone, 1);
        }
        EXPECT_EQ(map->PopBack(), 1);
        EXPECT_EQ(map->PopBack(), std::nullopt);
        EXPECT_THROW(map->PushBack(nullptr, 2), std::invalid_argument);
    };
    check(std::make_unique<MapedArray<Base::Any, Value>>());
    check(std::make_unique<MapedUnsortedArray<Base::Any, Value>>());
    check(std::make_unique<MappedLinkedList<Base::Any, Value>>());
}

TEST(OrderedMaps, AValueThatIsFreedByClearFindsItsContainerEmpty) {
    using Guard = std::shared_ptr<void>;
    const auto check = [](auto map) {
        // A shared_ptr built with a deleter calls it even for a null pointer. This push from
        // inside Clear succeeds only if key 1 is already out, and the size of 1 below shows that
        // the deleter ran.
        map->PushBack(1, Guard(nullptr, [&](void*) { EXPECT_TRUE(map->PushBack(1, nullptr)); }));
        map->Clear();
        EXPECT_EQ(ItemsOf(*map).size(), 1U);
        EXPECT_FALSE(map->PushBack(1, nullptr));
    };
    check(std::make_unique<MapedUnsortedArray<int, Guard>>());
    check(std::make_unique<MappedLinkedList<int, Guard>>());
}

}  // namespace
}  // namespace Tests
