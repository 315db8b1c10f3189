#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTarget.h"

namespace Engine {

/// Values and keywords that hold for a series of draws, below the material's own.
struct DrawScope {
    ShaderProperties properties;
    std::vector<std::string> keywords;
};

/// Draws meshes into the active render target. The display owns it, and lends it to whatever draws in a frame.
class DrawContext {
public:
    DrawContext();

    /// Values for every shader whose material has none of that name: "_ViewProjection", "_Model" and "_Seconds".
    ShaderProperties& Globals() { return mGlobals; }
    /// Until it is set to null again.
    void SetScope(const DrawScope* scope) { mScope = scope; }

    /// Limits the following draws to a rectangle of pixels, until another target is activated.
    void Clip(const std::optional<Rect>& pixels);
    /// Draws each pass of the material's shader. A `texture` stands in for the material's "_MainTex".
    void Draw(Mesh& mesh, int subMesh, const Material& material, const std::shared_ptr<Texture>& texture = nullptr);
    /// Draws one pass over all of `destination`, as a triangle in clip space with `source` as "_MainTex".
    void DrawFullScreen(const std::shared_ptr<Texture>& source, RenderTarget& destination, const Material& material,
                        int pass);
    void Copy(const std::shared_ptr<Texture>& source, RenderTarget& destination);

    /// A plain material of a built-in shader. Null, with one error line, when that is missing.
    const Material* BuiltInMaterial(std::string_view shader);
    /// What sprites and the canvas draw with, unless they have a material.
    const Material* DefaultMaterial() { return BuiltInMaterial("Sprite/Default"); }

    /// A target of undefined content, which is lent out again once nobody holds it.
    std::shared_ptr<RenderTarget> Temporary(Vector2 size, TargetFormat format);
    /// Frees those that were not asked for since the last call.
    void FreeIdleTemporaries();

    /// Groups draws under a name, for graphics profilers.
    void BeginSample(const std::string& name);
    void EndSample();

    /// Since the display was opened.
    std::uint64_t DrawCallCount() const { return mDrawCallCount; }

private:
    struct PooledTarget {
        std::shared_ptr<RenderTarget> target;
        bool wasUsed = true;
    };
    struct Markers {
        void (*push)(unsigned source, unsigned id, int length, const char* name) = nullptr;
        void (*pop)() = nullptr;
    };

    void DrawPass(Mesh& mesh, int subMesh, const Material& material, int pass, const std::shared_ptr<Texture>& texture);
    const Markers& DeviceMarkers();

    ShaderProperties mGlobals;
    ShaderProperties mOverrides;
    const DrawScope* mScope = nullptr;
    Mesh mTriangle;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> mBuiltInMaterials;
    std::vector<PooledTarget> mTemporaries;
    std::optional<Markers> mMarkers;
    std::uint64_t mDrawCallCount = 0;
};

}  // namespace Engine
