/*
 * Tests an overlay whose two halves of the screen each restart one effect, counted by how often a
 * component on it is enabled.
 */
#include "visual/effects/EffectTest.h"

#include "visual/VisualFixture.h"

namespace Tests {
namespace {

using namespace Engine;
using EffectTestTest = VisualFixture;

struct Starts final : Component {
    void OnEnable() override { ++count; }
    int count = 0;
};

TEST_F(EffectTestTest, AButtonStartsItsOwnEffectOnceAndGoesWithTheOverlay) {
    const auto overlay = SceneObject::Create()->AddComponent<Visual::EffectTest>();
    overlay->Effect1 = SceneObject::Create();
    overlay->Effect2 = SceneObject::Create();
    overlay->Effect2->SetActive(false);
    const auto first = overlay->Effect1->AddComponent<Starts>();
    const auto second = overlay->Effect2->AddComponent<Starts>();
    RunFrame();

    Tap({100, 50});
    RunFrames(2);
    // Effect2 was inactive, so the lower tap gives its first start, while Effect1 keeps the one it
    // had from the beginning.
    EXPECT_THAT((std::array{first->count, second->count}), ElementsAre(1, 1));
    Tap({100, 150});
    RunFrames(2);
    // Effect1 was already running, so a second count means it was switched off and on again.
    EXPECT_THAT((std::array{first->count, second->count}), ElementsAre(2, 1));

    overlay->SetEnabled(false);
    RunFrame();
    EXPECT_FALSE(EventSystem::HitTest({100, 150}));
}

}  // namespace
}  // namespace Tests
