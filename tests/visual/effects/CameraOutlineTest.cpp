/*
 * Tests an outline around chosen objects by reading single pixels of rendered frames. The fixture
 * draws a blue square from 80 to 120 on both axes, at one unit a pixel, with a red outline that is
 * not blurred. The tests change its settings, objects or camera and read pixels near the edges.
 * Some also read the console, where a fault may leave one line but not one for each frame.
 */
#include "visual/effects/CameraOutline.h"

#include "platform/render/SpriteRenderer.h"
#include "visual/effects/CameraFixture.h"

namespace Tests {
namespace {

using namespace Engine;
using Visual::CameraOutline;

struct CameraOutlineTest : CameraFixture {
    CameraOutlineTest() {
        // The component was added before it had its shaders. It is switched off and the console
        // emptied, so that later checks see only their own lines.
        outline->SetEnabled(false);
        TakeConsole();
        outline->ObjectInfo = Shader::Find("Outline/ObjectInfo");
        outline->ClearStencil = Shader::Find("Outline/ClearStencil");
        outline->Copy = Shader::Find("Outline/Copy");
        outline->Expand = Shader::Find("Outline/Expand");
        outline->Final = Shader::Find("Outline/Final");
        outline->Blur = Shader::Find("Outline/Blur");
        Set(*outline, R"({"mainRTSize": 200, "outlineColor": "#f00", "expandIteration": 4, "blurIteration": 0})");
        outline->outlinables = {square};
        outline->SetEnabled(true);
    }

    void ExpectRim(ByteColor background = Black) {
        const auto frame = Capture();
        // 77 and 122 are the third pixels outside the square, and 126 is the seventh. The corner
        // at 122, 122 is red too, so the rim is not cut off there.
        for (const auto at : {glm::ivec2(77, 100), {122, 100}, {100, 77}, {100, 122}, {122, 122}}) {
            EXPECT_EQ(PixelOf(frame, at.x, at.y), Red) << at.x << ", " << at.y;
        }
        EXPECT_EQ(PixelOf(frame, 118, 100), Blue);
        EXPECT_EQ(PixelOf(frame, 126, 100), background);
    }

    Base::Ref<SceneObject> square = Stand(Quads({{80, 80, 40, 40}}));
    Base::Ref<CameraOutline> outline = camera->Owner().AddComponent<CameraOutline>();
};

TEST_F(CameraOutlineTest, LiesAroundItsObjectFollowsItAndCreatesNothingAfterTheFirstFrame) {
    Stand(Quads({{10, 10, 20, 20}}));
    ExpectRim();
    EXPECT_EQ(Pixel(32, 20), Black);

    const auto created = GlObject::CreatedCount();
    // The square now spans 130 to 170, so its right rim moves from 122 to 172, and 77 is clear.
    square->Transform().SetLocalPosition({50, 0, 0});
    EXPECT_EQ(Pixel(172, 100), Red);
    EXPECT_EQ(Pixel(77, 100), Black);
    EXPECT_EQ(GlObject::CreatedCount(), created);

    outline->SetEnabled(false);
    EXPECT_EQ(Pixel(172, 100), Black);
    outline->SetEnabled(true);
    EXPECT_EQ(Pixel(172, 100), Red);
    EXPECT_THAT(TakeConsole(), IsEmpty());
}

TEST_F(CameraOutlineTest, IsTheSameInEveryFormatAndProjection) {
    camera->SetAllowsHdr(true);
    ExpectRim();
    // From a distance of 100, half of a 90 degree view is 100 * tan 45 = 100 units high, as
    // before, so the same pixels hold.
    camera->SetPerspective(90);
    ExpectRim();

    camera->SetAllowsHdr(false);
    camera->SetTarget(std::make_shared<RenderTarget>(200, 200, TargetFormat{.samples = 4}));
    RunFrame();
    const auto frame = camera->Target()->ReadPixels();
    EXPECT_EQ(PixelOf(frame, 122, 100), Red);
    EXPECT_EQ(PixelOf(frame, 118, 100), Blue);
}

TEST_F(CameraOutlineTest, AWiderKernelReachesFartherAndManyStepsSurviveTheStencilsWrap) {
    Set(*outline, R"({"expandIteration": 0, "blurIteration": 2, "outlineColorIntensity": 1})");
    std::vector<int> reds;
    for (const auto* kernel : {"Box", "Gaussian5x5", "Gaussian9x9"}) {
        outline->blurType = *Base::ParseEnum<CameraOutline::BlurType>(kernel);
        reds.push_back(Pixel(122, 100).r);
    }
    // With no expansion, only the blur can reach the third pixel outside the edge: Box does not,
    // the five-wide kernel does faintly, and the nine-wide one clearly.
    EXPECT_THAT(reds, ElementsAre(0, testing::AllOf(testing::Gt(4), testing::Lt(15)), testing::Gt(20)));

    // Steps without a shift change nothing, so only the blur after them can reach this pixel.
    Set(*outline, R"({"expandIteration": 127, "expandShift": 0})");
    // The kernel is still the loop's last, so its red is the one to expect.
    EXPECT_NEAR(Pixel(122, 100).r, reds.back(), 1);
}

TEST_F(CameraOutlineTest, BlendsOnceWhereBoxesOverlapAndTakesItsOverlay) {
    camera->SetBackground({0, 1, 0, 1});
    outline->outlinables = {square, Stand(Quads({{80, 80, 40, 40}}))};
    outline->outlineColorIntensity = 0.4f;
    // Adding 0.4 of red gives 255 * 0.4 = 102 and keeps the green. Blending twice where the
    // squares overlap would give 204.
    EXPECT_EQ(Pixel(122, 100), (ByteColor{102, 255, 0, 255}));
    outline->blendType = CameraOutline::BlendType::Translucent;
    // Translucent keeps only 0.6 of the background: 255 * 0.6 = 153.
    EXPECT_EQ(Pixel(122, 100), (ByteColor{102, 153, 0, 255}));

    Set(*outline, R"({"outlineColorIntensity": 1, "useSecondOutline": true, "secondOutlineColor": "#00f",
                      "secondExpandIteration": 12, "secondBlurIteration": 0})");
    // The first outline lies over the wider second one, which still shows at 130, the eleventh
    // pixel out, and has ended by 134.
    EXPECT_EQ(Pixel(122, 100), Red);
    EXPECT_EQ(Pixel(130, 100), Blue);
    EXPECT_EQ(Pixel(134, 100), Green);
    outline->overlayTexture = std::make_shared<Texture>(Bitmap(1, 1));
    EXPECT_EQ(Pixel(122, 100), Blue);
}

TEST_F(CameraOutlineTest, TakesEverySubMeshAndKindOfRendererEvenWhenInactive) {
    const auto group = Stand(nullptr);
    const auto three = Stand(Quads({{10, 10, 10, 10}, {50, 10, 10, 10}, {90, 10, 10, 10}}));
    three->Transform().SetParent(group->Transform());
    three->SetActive(false);
    SceneObject::Create("", group->Transform())->AddComponent<SkinnedRenderer>()->SetMesh(Quads({{10, 150, 10, 10}}));
    const auto sprite = SceneObject::Create("", group->Transform())->AddComponent<SpriteRenderer>();
    sprite->SetSprite(std::make_shared<Sprite>(Texture::White(), SpriteShape{.pixelsPerUnit = 0.1f}));
    sprite->Transform().SetLocalPosition({155, 155, 0});
    outline->outlinables = {group};

    const auto frame = Capture();
    // Three sub-meshes, the skinned mesh and the sprite. The group's own renderer has no mesh and
    // adds nothing.
    EXPECT_EQ(outline->RenderObjects().size(), 5U);
    for (const auto at : {glm::ivec2(22, 15), {62, 15}, {102, 15}, {22, 155}, {162, 155}}) {
        EXPECT_EQ(PixelOf(frame, at.x, at.y), Red) << at.x << ", " << at.y;
    }
}

TEST_F(CameraOutlineTest, LeavesNothingBehindForTheCanvas) {
    Show(R"({"components": [{"type": "Engine.RectTransform", "mSizeDelta": [60, 10]},
                            {"type": "Engine.Image", "mColor": "#0f0"}]})");
    // The image spans x from 70 to 130, so it is read both over the square and beyond its rim.
    EXPECT_EQ(Pixel(100, 100), Green);
    EXPECT_EQ(Pixel(128, 100), Green);
}

TEST_F(CameraOutlineTest, BadInputCostsOneLineAndNotTheFrame) {
    const auto doomed = Stand(Quads({{10, 10, 10, 10}}));
    // Each of the 8200 rectangles is a sub-mesh, which is more than MaxRenderObjects. They come
    // after the square, so it keeps its outline.
    outline->outlinables = {doomed, square, Stand(Quads(std::vector<Rect>(8200, {-900, 0, 1, 1})))};
    outline->outlinables.back()->SetActive(false);
    doomed->DestroyImmediate();
    ExpectRim();
    Capture();
    EXPECT_EQ(outline->RenderObjects().size(), CameraOutline::MaxRenderObjects);
    // Two frames have run, yet the destroyed object and the limit cost one line each.
    EXPECT_THAT(TakeConsole(), ElementsAre(HasSubstr("Error: An object"), HasSubstr("Warning: ")));

    outline->SetEnabled(false);
    outline->Blur = nullptr;
    outline->SetEnabled(true);
    EXPECT_EQ(Pixel(122, 100), Black);
    EXPECT_EQ(Pixel(100, 100), Blue);
    EXPECT_THAT(TakeConsole(), ElementsAre(HasSubstr("Error: The outline on 'Eye' lacks")));
}

}  // namespace
}  // namespace Tests
