/*
 * Checks which shader wins when a preloaded one and the engine's own share a name, and what is
 * logged on fallback.
 */
#include "quorvel/ShaderFindHelper.h"

#include "platform/render/RegisterTypes.h"
#include "support/EngineScope.h"

namespace Tests {
namespace {

using Engine::Shader;

TEST(ShaderFindHelperTest, PreloadedShadersHoldOverTheEnginesOnlyWhenAskedFor) {
    EngineScope engine({.contentPaths = {RAVELUND_CONTENT_FOLDER}});
    Engine::RegisterRenderTypes();
    Quorvel::ShaderFindHelper helper;
    const auto builtIn = helper.FindShader("Sprite/Default");
    ASSERT_TRUE(builtIn);

    const auto preloaded = std::make_shared<Shader>(R"(/* {"name": "Sprite/Default"} */)");
    // Null entries and assets that are not shaders are skipped without a message.
    helper.InitShaders(Engine::AssetList{nullptr, Engine::Texture::White(), preloaded});
    // A null list leaves the preloaded shaders in place, while the empty list further down removes
    // them.
    helper.InitShaders(nullptr);
    EXPECT_EQ(helper.FindShader("Sprite/Default"), builtIn);
    helper.SetUseShaderFind(false);
    EXPECT_EQ(helper.FindShader("Sprite/Default"), preloaded);
    EXPECT_THAT(engine.TakeConsole(), IsEmpty());

    // Both shaders carry the same name, which is refused.
    EXPECT_THROW(helper.InitShaders(std::vector{builtIn, preloaded}), std::invalid_argument);
    helper.InitShaders(Engine::AssetList{});
    EXPECT_EQ(helper.FindShader("Sprite/Default"), builtIn);
    EXPECT_THAT(engine.TakeConsole(), ElementsAre("Error: Can't find shader Sprite/Default, use Shader.Find"));
}

}  // namespace
}  // namespace Tests
