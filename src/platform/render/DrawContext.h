#pragma once

#include <memory>
#include <optional>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Engine {

/// Draws meshes into the active render target. The display owns it, and lends it to whatever draws in a frame.
class DrawContext {
public:
    /// Values for every shader whose material has none of that name, such as "_ViewProjection" and "_Model".
    ShaderProperties& Globals() { return mGlobals; }

    /// Limits the following draws to a rectangle of pixels, until another target is activated.
    void Clip(const std::optional<Rect>& pixels);
    /// Draws each pass of the material's shader. A `texture` stands in for the material's "_MainTex".
    void Draw(Mesh& mesh, int subMesh, const Material& material, const std::shared_ptr<Texture>& texture = nullptr);

    /// What sprites and the canvas draw with, unless they have a material. Null, with one error line, when the built-in
    /// shader "Sprite/Default" is missing.
    const Material* DefaultMaterial();

    /// Since the display was opened.
    std::uint64_t DrawCallCount() const { return mDrawCallCount; }

private:
    ShaderProperties mGlobals;
    ShaderProperties mOverrides;
    std::optional<std::shared_ptr<Material>> mDefaultMaterial;
    std::uint64_t mDrawCallCount = 0;
};

}  // namespace Engine
