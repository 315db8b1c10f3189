/*
 * Turns meshes and materials into GL draws. Draw and DrawFullScreen both end in DrawPass, which
 * picks the shader variant and hands the shader its layers of values. Draw uses whatever target is
 * active and the globals as they stand, so callers set both first; DrawFullScreen and Copy
 * activate their destination themselves. Temporary targets and built-in materials are kept here
 * for reuse.
 */
#include "platform/render/DrawContext.h"

#include <cmath>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "base/ScopeExit.h"

namespace Engine {
namespace {

constexpr GLenum ApplicationMarker = 0x824A;

GLint NearestPixel(float position) {
    // The clamp keeps the result within 0 to 1048576, so infinity fits the integer. `fmax` passes
    // over a NaN, which becomes 0.
    return static_cast<GLint>(std::lround(std::fmin(std::fmax(position, 0), 1 << 20)));
}

}  // namespace

DrawContext::DrawContext() {
    // The long edge runs through the corner (1, 1), so one triangle covers the whole square from
    // -1 to 1, without a seam across it.
    mTriangle.Edit().AddTriangleList({{Vertex{{-1, -1, 0}}, Vertex{{-1, 3, 0}}, Vertex{{3, -1, 0}}}});
}

void DrawContext::Clip(const std::optional<Rect>& pixels) {
    if (!pixels) return glDisable(GL_SCISSOR_TEST);
    const auto left = NearestPixel(pixels->x);
    const auto bottom = NearestPixel(pixels->y);
    glEnable(GL_SCISSOR_TEST);
    // Rounds the edges and not the size, so that neighbors meet: 0.4 to 10.6 becomes 0 to 11, and
    // a rectangle from 10.6 starts at 11. A negative size, which GL rejects, becomes 0.
    glScissor(left, bottom, std::max(NearestPixel(pixels->Max().x) - left, 0),
              std::max(NearestPixel(pixels->Max().y) - bottom, 0));
}

void DrawContext::Draw(Mesh& mesh, int subMesh, const Material& material, const std::shared_ptr<Texture>& texture) {
    for (int pass = 0; pass < material.Shader()->PassCount(); ++pass) DrawPass(mesh, subMesh, material, pass, texture);
}

void DrawContext::DrawFullScreen(const std::shared_ptr<Texture>& source, RenderTarget& destination,
                                 const Material& material, int pass) {
    destination.Activate();
    DrawPass(mTriangle, 0, material, pass, source);
}

void DrawContext::Copy(const std::shared_ptr<Texture>& source, RenderTarget& destination) {
    if (const auto* material = BuiltInMaterial("Screen/Copy")) DrawFullScreen(source, destination, *material, 0);
}

const Material* DrawContext::BuiltInMaterial(std::string_view shader) {
    auto found = mBuiltInMaterials.find(shader);
    // A null is stored too, so a missing shader is looked up once.
    if (found == mBuiltInMaterials.end()) found = mBuiltInMaterials.emplace(shader, Material::OfShader(shader)).first;
    return found->second.get();
}

std::shared_ptr<RenderTarget> DrawContext::Temporary(Vector2 size, TargetFormat format) {
    for (auto& [target, wasUsed] : mTemporaries) {
        // A count of 1 means that the pool alone holds the target, so it is free to lend.
        if (target.use_count() > 1 || target->Size() != size || target->Format() != format) continue;
        wasUsed = true;
        return target;
    }
    const glm::ivec2 pixels = size;
    return mTemporaries.emplace_back(std::make_shared<RenderTarget>(pixels.x, pixels.y, format)).target;
}

void DrawContext::FreeIdleTemporaries() {
    // A target survives the first call after its use and goes at the next, if nobody asked for it
    // in between. One that is still held lives on with its holder.
    std::erase_if(mTemporaries, [](const PooledTarget& entry) { return !entry.wasUsed; });
    for (auto& entry : mTemporaries) entry.wasUsed = false;
}

void DrawContext::BeginSample(const std::string& name) {
    if (const auto push = DeviceMarkers().push) push(ApplicationMarker, 0, -1, name.c_str());
}

void DrawContext::EndSample() {
    if (const auto pop = DeviceMarkers().pop) pop();
}

void DrawContext::DrawPass(Mesh& mesh, int subMesh, const Material& material, int pass,
                           const std::shared_ptr<Texture>& texture) {
    auto& shader = *material.Shader();
    // A keyword counts when either the material or the scope has it.
    const auto variant = shader.VariantOf(material.Keywords()) | (mScope ? shader.VariantOf(mScope->keywords) : 0);
    mOverrides.Set("_MainTex", texture);
    // Lets go of the texture after the draw. Held here, a temporary target would look taken to
    // Temporary.
    const Base::ScopeExit release([&] { mOverrides.Set("_MainTex", std::shared_ptr<Texture>()); });
    const auto* scoped = mScope ? &mScope->properties : nullptr;
    // The layers run from the texture override through the material and the scope to the globals.
    // A pass that the shader cannot use is neither drawn nor counted.
    if (!shader.Use(pass, variant, {texture ? &mOverrides : nullptr, &material.Properties(), scoped, &mGlobals}))
        return;
    mesh.Draw(subMesh);
    ++mDrawCallCount;
}

const DrawContext::Markers& DrawContext::DeviceMarkers() {
    // Looked up at first use, when a GL context must be current. Without the extension both
    // pointers stay null, and samples do nothing.
    if (mMarkers) return *mMarkers;
    if (!SDL_GL_ExtensionSupported("GL_KHR_debug")) return mMarkers.emplace(nullptr, nullptr);
    return mMarkers.emplace(reinterpret_cast<decltype(Markers::push)>(SDL_GL_GetProcAddress("glPushDebugGroupKHR")),
                            reinterpret_cast<decltype(Markers::pop)>(SDL_GL_GetProcAddress("glPopDebugGroupKHR")));
}

}  // namespace Engine
