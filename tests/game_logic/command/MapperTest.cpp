/*
 * Checks the table that links keys to mappings, where a mapping holds lists of keys and values and
 * enters itself in its mapper. Keys may be text, types or object pointers.
 */
#include "game_logic/command/Mapper.h"

#include "support/Support.h"

namespace Tests {
namespace {

using namespace GameLogic;

TEST(Mapper, RegistersAMappingUnderItsKeysAtEachTo) {
    Mapper mapper;
    const auto mapping = mapper.Map("a");
    EXPECT_EQ(mapper.GetMapping("a"), nullptr);
    // Only To registers keys, so int, added after it, stays unknown until the next To. That call
    // repeats x, which is not listed twice.
    mapping->To("x")->Map<int>();
    EXPECT_EQ(mapper.GetMapping("a"), mapping);
    EXPECT_EQ(mapper.GetMapping<int>(), nullptr);
    mapping->To("x")->To<float>();

    const auto text = "【key】a\nint\n\n【value】x\nfloat\n\n" + std::string(48, '*') + "\n";
    // The mapping is printed once for each of its keys.
    EXPECT_EQ(mapper.ToString(), "a\n\n" + text + "int\n\n" + text);
    EXPECT_THROW(mapper.Map(nullptr)->To("x"), std::invalid_argument);
}

TEST(Mapper, UnMapLeavesTheMappingAloneAndRemoveChangesIt) {
    Mapper mapper;
    const auto mapping = mapper.Map("a")->Map("b")->Map("c")->To("x");
    mapper.UnMap("a");
    mapper.RemoveKey(mapping->key()[1]);
    EXPECT_EQ(mapper.GetAllMapping().size(), 1u);
    // UnMap left a in the mapping's own key list, so this To registers it again; RemoveKey took b
    // out of that list for good.
    mapping->To("y");
    EXPECT_EQ(mapper.GetMapping("a"), mapping);
    EXPECT_EQ(mapper.GetMapping("b"), nullptr);

    const auto successor = mapper.Map("c")->To("x")->To("z");
    // Key c now leads to the successor, so x is removed from both mappings.
    mapper.RemoveValue(mapping, mapping->value()[0]);
    EXPECT_EQ(mapping->value(), IMappingList::Entries{"y"});
    EXPECT_EQ(successor->value(), IMappingList::Entries{"z"});
    mapper.UnMap(mapping);
    EXPECT_EQ(mapper.ToString(), "");
}

TEST(Mapper, AMappingMayOutliveItsMapperAndItsKey) {
    const auto orphan = std::make_unique<Mapper>()->Map("a");
    EXPECT_EQ(orphan->To("x")->value().size(), 1u);

    Mapper mapper;
    auto key = std::make_unique<Base::Object>();
    const auto mapping = mapper.Map(key.get())->To("x");
    // The mapper holds a plain pointer, so unmapping has to work without reading the dead object.
    key.reset();
    mapper.UnMap(mapping);
    EXPECT_TRUE(mapper.GetAllMapping().empty());
}

}  // namespace
}  // namespace Tests
