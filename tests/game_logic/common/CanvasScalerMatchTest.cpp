/*
 * Checks which side of the screen sets the canvas scale by measuring a square of 10 units on a 100
 * by 100 design.
 */
#include "game_logic/common/CanvasScalerMatch.h"

#include "support/CanvasScope.h"

namespace Tests {
namespace {

TEST(CanvasScalerMatchTest, OnlyAScreenWiderThanSixteenToTenFollowsItsHeight) {
    // 1920x1080 is wider than 1.6, so 1080 / 100 = 10.8 applies. 1600x1000 is exactly 1.6 and
    // still follows its width, 1600 / 100 = 16.
    const std::pair<Engine::Vector2, float> cases[] = {
        {{1920, 1080}, 10.8f}, {{1600, 1000}, 16}, {{1024, 768}, 10.24f}, {{720, 1280}, 7.2f}};
    for (const auto& [screen, scale] : cases) {
        CanvasScope scope({.screenSize = screen});
        auto& root = scope.Root();
        root.AddComponent<Engine::CanvasScaler>()->SetDesignSize({100, 100});
        root.AddComponent<GameLogic::CanvasScalerMatch>();
        const auto square = scope.Show(R"({"components": [{"type": "Engine.RectTransform", "mSizeDelta": [10, 10]}]})");
        scope.RunFrames(2);
        EXPECT_NEAR(square->GetComponent<Engine::RectTransform>()->ScreenBounds().width, 10 * scale, 0.01f)
            << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace Tests
