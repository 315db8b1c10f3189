#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/render/CameraEffect.h"

namespace Visual {

/// Draws one or two soft outlines around the renderers of some objects, over the picture of the camera beside it. Only
/// the pixels in a box around each renderer are touched. The shaders are taken when it is enabled, and every other
/// field each frame. It clears the camera's depth, so an outline shows through whatever is in front.
class CameraOutline final : public Engine::CameraEffect {
public:
    enum class BlurType { Box, Gaussian5x5, Gaussian9x9 };
    BOOST_DESCRIBE_NESTED_ENUM(BlurType, Box, Gaussian5x5, Gaussian9x9)
    enum class BlendType { Translucent, Additive };
    BOOST_DESCRIBE_NESTED_ENUM(BlendType, Translucent, Additive)

    struct RenderObject {
        Base::Ref<Engine::Renderer> renderer;
        int submeshIndex = 0;
    };

    /// Any further ones are left out, with one warning.
    static constexpr std::size_t MaxRenderObjects = 8191;

    CameraOutline() : CameraEffect("Outline", Engine::CameraStage::BeforeImageEffects) {}

    /// Those of the last render.
    const std::vector<RenderObject>& RenderObjects() const { return renderObjectList; }

    std::shared_ptr<Engine::Shader> ObjectInfo;
    std::shared_ptr<Engine::Shader> ClearStencil;
    std::shared_ptr<Engine::Shader> Copy;
    std::shared_ptr<Engine::Shader> Expand;
    std::shared_ptr<Engine::Shader> Final;
    std::shared_ptr<Engine::Shader> Blur;

    /// With all below them, active or not. One that has been destroyed is taken out, with an error line.
    std::vector<Base::Ref<Engine::SceneObject>> outlinables;
    /// The width of the targets that the outline is made in, whose pixels the shifts count.
    int mainRTSize = 800;
    /// Scales, about the world's origin, the boxes of renderers other than `Engine::MeshRenderer`.
    float boundingBoxScale = 1;
    BlendType blendType = BlendType::Additive;

    int expandIteration = 1;
    int blurIteration = 2;
    float expandShift = 1;
    float blurShift = 1;
    BlurType blurType = BlurType::Box;
    Engine::Color outlineColor;
    float outlineColorIntensity = 2;
    std::shared_ptr<Engine::Texture> overlayTexture;
    float overlaySpeedX = 0.1f;
    float overlaySpeedY = 0.2f;
    float overlayTilingX = 4;
    float overlayTilingY = 4;

    bool useSecondOutline = false;
    int secondExpandIteration = 1;
    int secondBlurIteration = 2;
    float secondExpandShift = 1;
    float secondBlurShift = 1;
    BlurType secondBlurType = BlurType::Gaussian9x9;
    Engine::Color secondOutlineColor;
    float secondOutlineColorIntensity = 2;
    std::shared_ptr<Engine::Texture> secondOverlayTexture;
    float secondOverlaySpeedX = 0.1f;
    float secondOverlaySpeedY = 0.2f;
    float secondOverlayTilingX = 4;
    float secondOverlayTilingY = 4;

private:
    struct Materials {
        std::shared_ptr<Engine::Material> objectInfo, clearStencil, copy, expand, final, blur;
    };
    /// What makes one of the two outlines.
    struct Style {
        const char* target = nullptr;
        Engine::Color color;
        int expandIteration = 0;
        float expandShift = 0;
        int blurIteration = 0;
        float blurShift = 0;
        BlurType blurType = BlurType::Box;

        /// How far from its object it can get, in pixels of its target.
        float Reach() const;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Record(Engine::CommandBuffer& cmd, const Engine::Camera& camera) override;

    Style MainStyle() const;
    Style SecondStyle() const;
    void SetupRenderers();
    void SetupBlitMesh(const Engine::Matrix4& viewProjection, float reach);
    void RecordOutline(Engine::CommandBuffer& cmd, const Style& style) const;
    void RecordFinal(Engine::CommandBuffer& cmd) const;
    void Blit(Engine::CommandBuffer& cmd, const char* source, const char* destination, const char* depth,
              const std::shared_ptr<Engine::Material>& material) const;

    std::vector<RenderObject> renderObjectList;
    std::optional<Materials> mMaterials;  // None while disabled, or when a shader is missing.
    std::shared_ptr<Engine::Mesh> blitMesh;
    bool mHasWarnedOfLimit = false;

    BOOST_DESCRIBE_CLASS(CameraOutline, (Engine::CameraEffect),
                         (ObjectInfo, ClearStencil, Copy, Expand, Final, Blur, outlinables, mainRTSize,
                          boundingBoxScale, blendType, expandIteration, blurIteration, expandShift, blurShift, blurType,
                          outlineColor, outlineColorIntensity, overlayTexture, overlaySpeedX, overlaySpeedY,
                          overlayTilingX, overlayTilingY, useSecondOutline, secondExpandIteration, secondBlurIteration,
                          secondExpandShift, secondBlurShift, secondBlurType, secondOutlineColor,
                          secondOutlineColorIntensity, secondOverlayTexture, secondOverlaySpeedX, secondOverlaySpeedY,
                          secondOverlayTilingX, secondOverlayTilingY),
                         (), ())
};

}  // namespace Visual
