/*
 * Checks the container helpers on small vectors, lists, maps and shared pointers. Several tests
 * pass one list through successive calls that change it in place, so each expectation starts from
 * what the line before it left behind and the lines cannot be reordered. The copy test instead
 * relies on two small classes to show when a copied element is refused.
 */
#include "quorvel/ContainerHelper.h"

#include <list>
#include <map>

#include "support/Support.h"

namespace Tests {
namespace {

namespace Containers = Quorvel::ContainerHelper;
using Numbers = std::vector<int>;

struct Hand : Quorvel::ICopyInterface {
    std::shared_ptr<Base::Object> DeepCopy() const override { return std::make_shared<Hand>(*this); }
    int points = 0;
};
// Inherits `DeepCopy` unchanged, so its copy is a plain `Hand`, which cannot be cast back to this
// class.
struct ForgetfulHand final : Hand {};

TEST(ContainerHelperTest, AListMayBeItsOwnSource) {
    Numbers list{1, 2, 3};
    EXPECT_THAT(Containers::ToList(list, list), ElementsAre(1, 2, 3));
    // The view reads from the list being filled, so the source has to be read before the target is
    // cleared. The list stays reversed for the next two calls.
    EXPECT_THAT(Containers::ToList(std::views::reverse(list), list), ElementsAre(3, 2, 1));
    EXPECT_THAT(Containers::Union(list, list), ElementsAre(3, 2, 1));
    EXPECT_THAT(Containers::Intersect(list, list), ElementsAre(3, 2, 1));
    EXPECT_THAT(Containers::ToList(std::list{7}, list), ElementsAre(7));
}

TEST(ContainerHelperTest, MergesInPlace) {
    Numbers list{1, 2, 2};
    // Duplicates already in the list stay, while added values go in once: 2 is present and the
    // second 3 is dropped.
    EXPECT_THAT(Containers::Union(list, {2, 3, 3}, nullptr), ElementsAre(1, 2, 2, 3));
    // The comparer looks at last digits, so 12 matches both 2s, and 1 and 3 go.
    EXPECT_THAT(Containers::Intersect(list, {12}, [](int a, int b) { return a % 10 == b % 10; }), ElementsAre(2, 2));
    std::map<int, int> map{{1, 1}};
    // A key that exists keeps its value: 1 stays at 1, and only key 2 takes the 9.
    Containers::AddRange(map, std::map<int, int>{{1, 9}, {2, 9}});
    EXPECT_EQ(Containers::ToString(map), "Count:[2]\r\nK[1]V[1]\r\nK[2]V[9]\r\n");
}

TEST(ContainerHelperTest, SizesAndRanges) {
    Numbers list;
    Numbers dropped;
    EXPECT_EQ(Containers::Resize(list, 5, [](int index) { return index * 10; }), 0);
    // The result is the size before the call. A negative size changes nothing, as the 5 returned
    // by the next call shows.
    EXPECT_EQ(Containers::Resize(list, -1, nullptr), 5);
    EXPECT_EQ(Containers::Resize(list, 3, nullptr, [&](int index, int value) { dropped.push_back(index + value); }), 5);
    // The removed elements were 30 at index 3 and 40 at index 4, reported in that order.
    EXPECT_THAT(dropped, ElementsAre(33, 44));
    EXPECT_THAT(Containers::GetRange(list, -2, 10), ElementsAre(0, 10, 20));
    // A start equal to the size is still valid and gives an empty range; one further throws.
    EXPECT_THAT(Containers::GetRange(list, 3, 1), IsEmpty());
    EXPECT_THROW(Containers::GetRange(list, 4, 1), std::out_of_range);
    EXPECT_THAT(Containers::NewArray(4, list), ElementsAre(0, 10, 20, 0));
    // The factory fills the array from the last slot to the first.
    EXPECT_THAT(Containers::NewArray(3, [next = 0]() mutable { return next++; }), ElementsAre(2, 1, 0));
}

TEST(ContainerHelperTest, SearchesGiveTheDefaultForNothing) {
    const std::list<int> list{4, 0, 6};
    EXPECT_EQ(Containers::Last(list), 6);
    EXPECT_EQ(Containers::ElementAt(list, 3) + Containers::ElementAt(list, -1) + Containers::Last(Numbers{}), 0);
    bool found = false;
    // The match is itself 0, the same as the default, so only `found` tells them apart.
    EXPECT_EQ(Containers::Find(list, [](int n) { return n < 4; }, found), 0);
    EXPECT_TRUE(found);
    EXPECT_FALSE(Containers::Contains(list, [](int n) { return n > 6; }));

    const std::vector<std::shared_ptr<int>> sparse{nullptr, std::make_shared<int>(1)};
    // The comparer dereferences both sides, so the null element must never reach it.
    EXPECT_TRUE(Containers::Contains(sparse, std::make_shared<int>(1), [](auto& a, auto& b) { return *a == *b; }));
}

TEST(ContainerHelperTest, Compares) {
    // Only membership counts here, not how often a value occurs.
    EXPECT_TRUE(Containers::CompareTowListIsEqualUnSorted<int>({1, 1, 2}, {1, 2, 2}));
    EXPECT_FALSE(Containers::CompareTowListIsEqualUnSorted<int>({1, 2}, {1, 3}));
    // The comparer returns a difference, and zero means equal.
    EXPECT_TRUE(Containers::CompareTowArrayIsEqual(Numbers{1, 2}, std::list{1, 2}, std::minus()));
    EXPECT_FALSE(Containers::CompareTowListIsEqual<int>({1, 2}, {1, 2, 3}, std::minus()));
}

TEST(ContainerHelperTest, ADeepCopyMustBeOfTheElementsClass) {
    const std::vector hands{std::make_shared<Hand>()};
    EXPECT_NE(Containers::DeepCopyList(hands).at(0), hands[0]);
    EXPECT_THROW(Containers::DeepCopyList<Hand>({nullptr}), Base::NullError);
    EXPECT_THROW(Containers::DeepCopyList(std::vector{std::make_shared<ForgetfulHand>()}), Base::CastError);
}

}  // namespace
}  // namespace Tests
