/*
 * Tests full-screen effects on a picture with one vertical edge, so that a few grey values across
 * it tell what an effect did. Use replaces the camera's whole profile with parsed effects and
 * returns the one in use, so changes to it show in the next pixel read. The last test lets a
 * driver component write into the profile instead.
 */
#include "visual/effects/ArtPostProcessChange.h"
#include "visual/effects/CameraFixture.h"
#include "visual/effects/RadialBlur.h"
#include "visual/effects/Sharpen.h"

namespace Tests {
namespace {

using namespace Engine;

/// The picture is grey 100 left of x = 150, and grey 150 from there on.
struct PostEffectsTest : CameraFixture {
    PostEffectsTest() {
        camera->SetBackground(ByteColor{100, 100, 100, 255}.ToColor());
        Stand(Quads({{150, 0, 50, 200}}, {150, 150, 150, 255}));
    }

    std::shared_ptr<EffectProfile> Use(std::string_view effects) {
        stack->SetProfile(Parse<EffectProfile>(Base::Format(R"({{"effects": [{0}]}})", effects), "Test.profile"));
        return stack->Profile();
    }
    int Grey(int x) { return Pixel(x, 100).r; }

    Base::Ref<EffectStack> stack = camera->Owner().AddComponent<EffectStack>();
};

TEST_F(PostEffectsTest, SharpenSteepensAnEdgeByWhatOverridesItsDefault) {
    const auto sharpen = Use(R"({"type": "Visual.Sharpen", "Sharpness": 1})")->Find<Visual::Sharpen>();
    // All rows are alike, so the values fit c + 0.8 * s * (2c - left - right). At 150 with s = 1
    // that is 150 + 0.8 * (300 - 100 - 150) = 190.
    EXPECT_THAT((std::array{Grey(148), Grey(149), Grey(150), Grey(151)}), ElementsAre(100, 60, 190, 150));
    sharpen->Sharpness.isOverridden = false;
    // Without the override the default applies, which acts like 0.5 here: 150 + 20 = 170.
    EXPECT_EQ(Grey(150), 170);
    sharpen->isActive = false;
    EXPECT_EQ(Grey(150), 150);
}

TEST_F(PostEffectsTest, RadialBlurStreaksAwayFromItsCentreWithAsManySamplesAsItsQualitySays) {
    const auto blur = Use(R"({"type": "Visual.RadialBlur", "BlurRadius": 1})")->Find<Visual::RadialBlur>();
    // Samples lie about a pixel apart there, so the first two are on the bright side.
    for (int quality = 0; const int samples : {4, 8, 10, 20}) {
        blur->QualityLevel.Override(static_cast<Visual::RadialBlurQuality>(quality++));
        // Two of n samples are brighter by 50, which adds 2 * 50 / n = 100 / n: 25 for 4 samples,
        // 5 for 20.
        EXPECT_NEAR(Grey(151), 100 + 100.0 / samples, 1.1) << samples;
    }
    EXPECT_EQ(Grey(148), 100);
    // A negative radius samples away from the centre, so 148 reaches the bright side. Once the
    // centre is at 0.75 * 200 = 150, 148 lies left of it, and outwards is dark.
    blur->BlurRadius.Override(-1);
    EXPECT_GT(Grey(148), 140);
    blur->RadialCenterX.Override(0.75f);
    EXPECT_EQ(Grey(148), 100);
}

TEST_F(PostEffectsTest, EffectsRunInOrderAndABrokenOneCostsOnlyItself) {
    struct Lost final : EffectSettings {
        struct Renderer final : Visual::ShaderEffectRenderer {
            Renderer() : ShaderEffectRenderer("Lost", "Nowhere") {}
            void SetValues(ShaderProperties&) const override {}
        };
        std::unique_ptr<EffectRenderer> CreateRenderer() const override { return std::make_unique<Renderer>(); }
    };
    Use(R"({"type": "Visual.Sharpen", "Sharpness": 0.25}, {"type": "Visual.RadialBlur", "QualityLevel": 9},
           {"type": "Engine.Bloom"}, {"type": "Visual.Sharpen"})")
        ->Add(std::make_shared<Lost>());
    // Sharpness 0.25 turns the edge into 90 and 160, then the default gives 160 + 0.4 * (320 - 90
    // - 150) = 192. The broken effects add nothing.
    EXPECT_EQ(Grey(150), 192);
    EXPECT_EQ(Grey(20), 100);
    EXPECT_THAT(TakeConsole(), ElementsAre(HasSubstr("has no pass 9"), "Error: There is no shader 'Nowhere'."));

    EXPECT_THAT(ErrorOf([&] { Use(R"({"type": "Engine.Camera"})"); }), HasSubstr("no effect 'Engine.Camera'"));
    EXPECT_THAT(ErrorOf([&] { Use(R"({"type": "Engine.Bloom", "glow": 1})"); }), HasSubstr("no field 'glow'"));
}

TEST_F(PostEffectsTest, TheDriverWritesTheGroupsThatAreOnAndThereButNoOverrideFlag) {
    const auto profile = Use(R"({"type": "Engine.DepthOfField", "aperture": 2},
        {"type": "Visual.RadialBlur", "BlurRadius": {"value": 0, "isOverridden": false}})");
    const auto driver = camera->Owner().AddComponent<Visual::ArtPostProcessChange>();
    driver->postProcessVolume = profile;
    // Bloom is on but not in the profile, and depth of field is in the profile but off, so only
    // the radial blur is written at first.
    Set(*driver, R"({"mBloom": true, "mRadialBlur": true, "BlurRadius": -0.5, "Aperture": 8, "FocalLength": 90})");
    RunFrames(2);
    const auto& radius = profile->Find<Visual::RadialBlur>()->BlurRadius;
    EXPECT_EQ(radius.value, -0.5f);
    EXPECT_FALSE(radius.isOverridden);
    EXPECT_EQ(profile->Find<DepthOfField>()->aperture.value, 2);

    driver->mDepthOfField = true;
    RunFrame();
    EXPECT_EQ(profile->Find<DepthOfField>()->aperture.value, 8);
    EXPECT_EQ(profile->Find<DepthOfField>()->focalLength.value, 90);
    EXPECT_THAT(TakeConsole(), ElementsAre(HasSubstr("Error: 11111  Eye ")));
}

}  // namespace
}  // namespace Tests
