// The containers at a thousand and at a million entries: lookups beside the same thing on std::unordered_map, and
// changes beside themselves.

#include <memory>
#include <unordered_map>

#include "base/Format.h"
#include "framework/data_struct/ArrayStack.h"
#include "framework/data_struct/DoubleKeyMap.h"
#include "framework/data_struct/DoubleMap.h"
#include "framework/data_struct/KeyedPriorityQueue.h"
#include "framework/data_struct/LinkedStack.h"
#include "framework/data_struct/MapedArray.h"
#include "framework/data_struct/MapedUnsortedArray.h"
#include "framework/data_struct/MappedLinkedList.h"
#include "framework/data_struct/MultiDictionary.h"
#include "framework/data_struct/Multimap.h"
#include "framework/data_struct/TwoLevelDeepMap.h"
#include "support/Bench.h"

namespace {

using namespace Framework;
using namespace Framework::DataStruct;
using Key = std::uint32_t;

constexpr int Few = 1'000;
constexpr int Many = 1'000'000;
// Cache misses and a heap's height make a step slower among a million entries. A linear step would be 1,000 times
// slower.
constexpr double GrowthAllowed = 50;

// AddChange and AddKeyed append here while they register their benchmarks, so the goals and the
// benchmarks they name stay in step.
std::vector<Bench::Goal> sGoals;

/// Distinct for each number, and scattered.
Key KeyOf(Key number) {
    // Multiplying by an odd number modulo 2^32 is one-to-one, and so is the shift and exclusive or
    // below, hence no two numbers share a key. The number 1 becomes 0x9E3779B1 and then
    // 0x9E3645DF; 0 stays 0.
    number *= 0x9E3779B1u;
    return number ^ (number >> 15);
}

/// Times `step(container, key)` over the keys that `fill` put in, in another order.
template <class Container>
void Add(const std::string& name, auto fill, auto step) {
    // The benchmark runs long after Add has returned, so the lambda must hold fill and step by
    // value.
    benchmark::RegisterBenchmark(name.c_str(),
                                 [=](benchmark::State& state) {
                                     std::vector<Key> keys(static_cast<std::size_t>(state.range(0)));
                                     Container container;
                                     for (Key i = 0; i < keys.size(); ++i) {
                                         fill(container, KeyOf(i));
                                         // The factor has no divisor in common with 1,000 or
                                         // 1,000,000, so each slot is filled exactly once. Among
                                         // 1,000 keys, key 1 goes to slot 953 and key 2 to 906.
                                         // The product needs 64 bits: it comes to about 6 * 10^11
                                         // for the last of a million. A size that shares a divisor
                                         // with the factor would leave slots at 0.
                                         keys[std::uint64_t{i} * 611'953 % keys.size()] = KeyOf(i);
                                     }
                                     std::size_t next = 0;
                                     Bench::Measure(state, [&] {
                                         benchmark::DoNotOptimize(step(container, keys[next]));
                                         // The walk starts over at the end. Two million iterations
                                         // pass a million keys twice and a thousand keys 2,000
                                         // times.
                                         if (++next == keys.size()) next = 0;
                                     });
                                 })
        ->Arg(Few)
        ->Arg(Many)
        ->Iterations(2 * Many);
}

// Builds the name under which a benchmark with an argument is known: Direct and 1000 give
// Direct/1000.
std::string Sized(const std::string& name, int size) {
    return Base::Format("{0}/{1}", name, size);
}

template <class Container>
void AddChange(const std::string& name, auto fill, auto take) {
    // What is taken out is followed by a fill with the same key, so the container doesn't run
    // empty over the iterations. The taken value is returned so that the compiler can't drop the
    // work.
    Add<Container>(name + "Change", fill, [=](Container& container, Key key) {
        const auto taken = take(container, key);
        fill(container, key);
        return taken;
    });
    // The peer is the same benchmark at the smaller size, so the limit bounds growth and says
    // nothing about speed as such.
    sGoals.push_back({Base::Format("`{0}` remove and add, a million entries against a thousand", name),
                      Sized(name + "Change", Many), Sized(name + "Change", Few), "", GrowthAllowed});
}

template <class Container>
void AddKeyed(const std::string& name, const std::string& peer, auto fill, auto find, auto take) {
    Add<Container>(name + "Lookup", fill, find);
    for (const int size : {Few, Many}) {
        // A limit of 1 means no slower than the peer, which has to be registered under the name
        // passed here. N0 writes the size with separators, as 1,000.
        sGoals.push_back({Base::Format("`{0}` lookup among {1:N0}, time against `unordered_map`", name, size),
                          Sized(name + "Lookup", size), Sized(peer, size), "", 1});
    }
    AddChange<Container>(name, fill, take);
}

// Four ways to hold values in a hash map. Direct keeps the value in the map, Shared follows one
// more pointer, Indexed goes on to a slot in a vector, and Nested hashes twice. AddMaps picks for
// each container the peer that stands beside it.
void AddPeers() {
    using Direct = std::unordered_map<Key, Key>;
    Add<Direct>("Direct", [](auto& map, Key key) { map[key] = key; }, [](auto& map, Key key) { return map.at(key); });
    Add<std::unordered_map<Key, std::shared_ptr<Key>>>(
        "Shared", [](auto& map, Key key) { map[key] = std::make_shared<Key>(key); },
        [](auto& map, Key key) { return *map.at(key); });
    Add<std::pair<Direct, std::vector<Key>>>(
        "Indexed",
        [](auto& both, Key key) {
            // The size before the push is the slot the key is about to get: 0 for the first, 1 for
            // the second.
            both.first[key] = static_cast<Key>(both.second.size());
            both.second.push_back(key);
        },
        [](auto& both, Key key) { return both.second[both.first.at(key)]; });
    // The remainder makes up to 256 inner maps, so a million keys leave about 3,900 in each.
    Add<std::unordered_map<Key, Direct>>(
        "Nested", [](auto& map, Key key) { map[key % 256][key] = key; },
        [](auto& map, Key key) { return map.at(key % 256).at(key); });
}

void AddMaps() {
    // Generic lambdas, shared by the containers that have these methods. The value put in is the
    // key itself.
    const auto pushBack = [](auto& map, Key key) { map.PushBack(key, key); };
    const auto getByKey = [](auto& map, Key key) { return map.GetByKey(key); };
    const auto removeByKey = [](auto& map, Key key) { return map.RemoveByKey(key); };
    AddKeyed<DoubleMap<Key, Key>>(
        "DoubleMap", "Direct", [](auto& map, Key key) { map.Set(key, key); }, getByKey, removeByKey);
    AddKeyed<MapedUnsortedArray<Key, Key>>("MapedUnsortedArray", "Indexed", pushBack, getByKey, removeByKey);
    AddKeyed<MappedLinkedList<Key, Key>>("MappedLinkedList", "Shared", pushBack, getByKey, removeByKey);
    // The take step ignores its key: it pops the back entry and hands it to PushFront. The
    // PushBack with the current key then comes from the fill in AddChange.
    AddKeyed<MapedArray<Key, Key>>(
        "MapedArray", "Direct", pushBack, [](auto& map, Key key) { return map.SetByKey(key); },
        [](auto& map, Key) {
            const Key last = map.PopBack();
            return map.PushFront(last, last);
        });
    // The complement serves as second key. It is one-to-one, so the second keys are as distinct as
    // the first.
    AddKeyed<DoubleKeyMap<Key, Key, Key>>(
        "DoubleKeyMap", "Shared", [](auto& map, Key key) { map.Set(key, ~key, key); },
        [](auto& map, Key key) { return map.getByKey1(key); },
        [](auto& map, Key key) { return map.DeleteByKey1(key); });
    // Splits the key by the same remainder as the Nested peer, so both have the same number of
    // inner maps.
    AddKeyed<TwoLevelDeepMap<Key, Key, Key>>(
        "TwoLevelDeepMap", "Nested", [](auto& map, Key key) { map.Set(key % 256, key, key); },
        [](auto& map, Key key) { return map.GetByTwoKey(key % 256, key); },
        [](auto& map, Key key) { return map.DeleteByTwoKey(key % 256, key); });
    // Each key is put in with a single value, itself. That is why the lookup may stand beside a
    // plain map, and why an entry is removed by naming the key twice.
    AddKeyed<ArrayMultimap<Key, Key>>(
        "ArrayMultimap", "Direct", [](auto& map, Key key) { map.Put(key, key); },
        [](auto& map, Key key) { return map.Has(key); }, [](auto& map, Key key) { return map.DeleteEntry(key, key); });
    AddKeyed<MultiDictionary<Key, Key>>(
        "MultiDictionary", "Direct", [](auto& map, Key key) { map.Add(key, key); },
        [](auto& map, Key key) { return map.Contains(key); }, [](auto& map, Key key) { return map.Remove(key, key); });
}

// Nothing is looked up by key here, so there is no peer, and the take steps ignore the key they
// are given.
void AddSequences() {
    const auto push = [](auto& stack, Key key) { stack.Push(key); };
    const auto pop = [](auto& stack, Key) { return stack.Pop(); };
    AddChange<ArrayStack<Key>>("ArrayStack", push, pop);
    AddChange<LinkedStack<Key>>("LinkedStack", push, pop);
    // The value is copied out of the node before the lambda returns. PopFront must find a node,
    // which holds as the list was filled first and each take is followed by a fill.
    AddChange<DoublyLinkedList<Key>>(
        "DoublyLinkedList", [](auto& list, Key key) { list.PushBack(key); },
        [](auto& list, Key) { return list.PopFront()->value; });
    // One scattered number serves for all three arguments, so priorities arrive in no order and
    // the heap has entries to move.
    AddChange<KeyedPriorityQueue<Key, std::optional<Key>, Key>>(
        "KeyedPriorityQueue", [](auto& queue, Key key) { queue.Enqueue(key, key, key); },
        [](auto& queue, Key) { return queue.Dequeue(); });
}

}  // namespace

// The goals are complete only after these three calls, so they must come before Run.
int main(int argc, char** argv) {
    AddPeers();
    AddMaps();
    AddSequences();
    return Bench::Run(argc, argv, sGoals);
}
