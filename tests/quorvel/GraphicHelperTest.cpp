/*
 * Checks that the setters return true only when they store a value.
 */
#include "quorvel/GraphicHelper.h"

#include <cmath>

#include "support/Support.h"

namespace Tests {
namespace {

using namespace Quorvel::GraphicHelper;

TEST(GraphicHelperTest, SettersTellWhetherTheyStored) {
    Engine::Color color = ColorRed;
    EXPECT_FALSE(SetColor(color, ColorRed));
    EXPECT_TRUE(SetColor(color, {NAN, 0, 0, 1}));
    // NaN never equals itself, so this color counts as changed every time, whereas `SetStruct`
    // below treats two NaNs as equal.
    EXPECT_TRUE(SetColor(color, color));

    float number = 0;
    EXPECT_TRUE(SetStruct(number, NAN));
    EXPECT_FALSE(SetStruct(number, NAN));

    std::shared_ptr<std::string> held;
    const auto first = std::make_shared<std::string>("east");
    EXPECT_FALSE(SetClass(held, nullptr));
    EXPECT_TRUE(SetClass(held, first));
    // Contents are compared, so the first pointer is kept.
    EXPECT_FALSE(SetClass(held, std::make_shared<std::string>("east")));
    EXPECT_EQ(held, first);
    EXPECT_TRUE(SetClass(held, nullptr));
}

}  // namespace
}  // namespace Tests
