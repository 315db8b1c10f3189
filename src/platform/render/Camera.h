#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Multicast.h"
#include "platform/engine/Component.h"
#include "platform/render/RenderTarget.h"

namespace Engine {

class CommandBuffer;
class DrawContext;
class Renderer;

/// When a command buffer runs. Both come after the camera has drawn its renderers.
enum class CameraStage { BeforeImageEffects, ImageEffects };

/// Draws the renderers that it sees along its Z axis, to the screen or a render target. Cameras draw in rising order,
/// and the canvases after all of them.
class Camera final : public Component {
public:
    enum class Clearing { Color, Depth, Nothing };
    BOOST_DESCRIBE_NESTED_ENUM(Clearing, Color, Depth, Nothing)

    /// Draws every running camera.
    static void DrawAll(DrawContext& context, const std::shared_ptr<RenderTarget>& screen);

    void SetBackground(Color color) { mBackground = color; }
    /// One bit for each layer whose objects it sees.
    void SetLayers(std::uint32_t layers) { mLayers = layers; }
    /// `degrees` from the bottom of the picture to its top.
    void SetPerspective(float degrees);
    void SetOrthographic(float halfHeight);

    /// Null for the screen.
    const std::shared_ptr<RenderTarget>& Target() const { return mTarget; }
    void SetTarget(std::shared_ptr<RenderTarget> target) { mTarget = std::move(target); }

    void SetAllowsHdr(bool allows) { mAllowsHdr = allows; }
    void SetAllowsMultisampling(bool allows) { mAllowsMultisampling = allows; }
    /// What it draws in. Where that is not the format of its target or of the screen, it draws aside and copies the
    /// picture over, and so shares no depth with other cameras.
    TargetFormat Format() const;

    /// Raised each time it is about to draw.
    Base::Multicast<void()>& BeforeRender() { return mBeforeRender; }
    /// The buffers of a stage run in the order of their addition. The camera does not own them.
    void AddCommandBuffer(CameraStage stage, CommandBuffer& buffer);
    void RemoveCommandBuffer(CameraStage stage, CommandBuffer& buffer);

    Vector2 PixelSize() const;
    /// From the world to clip space.
    Matrix4 ViewProjection() const;

private:
    struct Visible {
        Renderer* renderer = nullptr;
        float distance = 0;
        std::size_t arrival = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Draw(DrawContext& context, const std::shared_ptr<RenderTarget>& screen);
    void DrawRenderers(DrawContext& context, RenderTarget& target);
    void CollectVisible();

    int mOrder = 0;
    Clearing mClearing = Clearing::Color;
    Color mBackground{0, 0, 0, 1};
    std::uint32_t mLayers = ~0U;
    bool mIsOrthographic = false;
    float mFieldOfView = 60;
    float mHalfHeight = 5;
    float mNear = 0.1f;
    float mFar = 1000;
    bool mAllowsHdr = false;
    bool mAllowsMultisampling = true;
    std::shared_ptr<RenderTarget> mTarget;
    Base::Multicast<void()> mBeforeRender;
    std::map<CameraStage, std::vector<Base::Ref<CommandBuffer>>> mBuffers;
    std::vector<Visible> mVisible;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (), (),
                         (mOrder, mClearing, mBackground, mLayers, mIsOrthographic, mFieldOfView, mHalfHeight, mNear,
                          mFar, mAllowsHdr, mAllowsMultisampling))
};

}  // namespace Engine
