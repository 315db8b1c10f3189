#include "platform/render/DrawContext.h"

#include <cmath>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

GLint NearestPixel(float position) {
    return static_cast<GLint>(std::lround(std::fmin(std::fmax(position, 0), 1 << 20)));
}

}  // namespace

void DrawContext::Clip(const std::optional<Rect>& pixels) {
    if (!pixels) return glDisable(GL_SCISSOR_TEST);
    const auto left = NearestPixel(pixels->x);
    const auto bottom = NearestPixel(pixels->y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(NearestPixel(pixels->Max().x) - left, 0),
              std::max(NearestPixel(pixels->Max().y) - bottom, 0));
}

void DrawContext::Draw(Mesh& mesh, int subMesh, const Material& material, const std::shared_ptr<Texture>& texture) {
    auto& shader = *material.Shader();
    const auto variant = shader.VariantOf(material.Keywords());
    mOverrides.Set("_MainTex", texture);
    for (int pass = 0; pass < shader.PassCount(); ++pass) {
        if (!shader.Use(pass, variant, {texture ? &mOverrides : nullptr, &material.Properties(), &mGlobals})) continue;
        mesh.Draw(subMesh);
        ++mDrawCallCount;
    }
    mOverrides.Set("_MainTex", std::shared_ptr<Texture>());
}

const Material* DrawContext::DefaultMaterial() {
    if (!mDefaultMaterial) mDefaultMaterial = Material::OfShader("Sprite/Default");
    return mDefaultMaterial->get();
}

}  // namespace Engine
