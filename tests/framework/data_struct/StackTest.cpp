/*
 * Contrasts two stacks: the linked one accepts null and throws when read while empty, whereas the
 * array one refuses null and then answers with the default value.
 */
#include "Model.h"
#include "framework/data_struct/ArrayStack.h"
#include "framework/data_struct/LinkedStack.h"

namespace Tests {
namespace {

using namespace Framework::DataStruct;

TEST(LinkedStack, TakesNullAndThrowsWhenEmpty) {
    LinkedStack<std::optional<int>> stack;
    stack.Push(std::nullopt);
    stack.Push(2);
    EXPECT_THAT(ItemsOf(stack), ElementsAre(2, std::nullopt));
    // The first call pops 2; the walk must then throw before a second call, whose Pop would give
    // null and fail the inner check.
    EXPECT_THROW(std::ranges::for_each(stack, [&](auto) { EXPECT_EQ(stack.Pop(), 2); }), std::logic_error);
    EXPECT_EQ(stack.Pop(), std::nullopt);
    EXPECT_EQ(ErrorOf([&] { stack.Top(); }), "Stack is empty");
    EXPECT_EQ(ErrorOf([&] { stack.Pop(); }), "Stack is empty");
    EXPECT_EQ(stack.Length(), 0);
    for (int i = 0; i < 1'000'000; ++i) stack.Push(i);  // To be freed without recursion.
}

TEST(ArrayStack, RefusesNullAndGivesTheDefaultWhenEmpty) {
    EXPECT_EQ(ErrorOf([] { ArrayStack<std::optional<int>>().Push(std::nullopt); }), "can not push null");
    EXPECT_EQ(ErrorOf([] { ArrayStack<std::shared_ptr<int>>().Push(nullptr); }), "can not push null");
    EXPECT_TRUE(ArrayStack<bool>().Push(false));

    ArrayStack<int> stack;
    for (const int value : {1, 0, 3}) stack.Push(value);
    // Braced initialisers are evaluated left to right, so Pop runs after Top and before Length: 1,
    // 3, 3, then 2 items left.
    EXPECT_THAT((std::vector{stack.Bottom(), stack.Top(), stack.Pop(), stack.Length()}), ElementsAre(1, 3, 3, 2));
    stack.Clear();
    EXPECT_THAT((std::vector{stack.Bottom(), stack.Top(), stack.Pop(), stack.Length()}), ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace Tests
