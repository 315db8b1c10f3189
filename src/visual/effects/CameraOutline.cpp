/*
 * Each frame, lists the sub-meshes to outline, builds one mesh of boxes large enough for the
 * outlines, and records the drawing. An outline starts as the objects drawn into `ObjInfoRT`, is
 * copied to its own target, and is widened and blurred there by passes that go through `SwapRT`; a
 * final pass lays the results over the camera's picture. The mesh has to be rebuilt before those
 * passes, since they draw it instead of the whole screen. The materials exist only while enabled,
 * and without them `Record` does nothing.
 */
#include "visual/effects/CameraOutline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "platform/engine/Console.h"
#include "platform/render/MeshRenderer.h"

namespace Visual {
namespace {

using Engine::BlendFactor;
using Engine::CommandBuffer;
using Engine::Matrix4;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

constexpr const char* CameraTarget = CommandBuffer::CameraTarget;
constexpr const char* ObjInfoRT = "ObjInfoRT";
constexpr const char* MainRT = "MainRT";
constexpr const char* SecondMainRT = "SecondMainRT";
constexpr const char* SwapRT = "SwapRT";
constexpr Engine::Color Transparent{0, 0, 0, 0};

// The copy stamps its pixels with 255, so each later pass meets a stamp other than its own.
constexpr int StencilValues = 255;

// `Reach` multiplies `radius` by the blur shift, so it has to cover the kernel's outermost sample:
// 4 for one that is nine wide.
struct Kernel {
    CameraOutline::BlurType type;
    const char* keyword;
    float radius;
};
constexpr Kernel Kernels[] = {{CameraOutline::BlurType::Box, "BOX", 1},
                              {CameraOutline::BlurType::Gaussian5x5, "GAUSSIAN5X5", 2},
                              {CameraOutline::BlurType::Gaussian9x9, "GAUSSIAN9X9", 4}};

constexpr std::array<Vector3, 8> Corners{
    {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}}};
// Two triangles for each face, as indices into `Corners`, so the two tables must change together.
constexpr std::uint32_t Triangles[][3] = {{0, 2, 1}, {0, 3, 2}, {2, 3, 4}, {2, 4, 5}, {1, 2, 5}, {1, 5, 6},
                                          {0, 7, 4}, {0, 4, 3}, {5, 4, 7}, {5, 7, 6}, {0, 6, 7}, {0, 1, 6}};

/// The outline lies outside its object, so the box grows by what `reach`, in clip space, is at its farthest corner.
void AddBox(Engine::MeshBuilder& mesh, const Engine::Bounds& bounds, const Matrix4& toWorld,
            const Matrix4& viewProjection, float reach) {
    std::array<Vector3, Corners.size()> points{};
    float farthest = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = toWorld * Vector4(bounds.center + bounds.extents * Corners[i], 1);
        // The same world distance looks smallest at the largest w, so growth that suffices there
        // suffices at the nearer corners too.
        farthest = std::max(farthest, (viewProjection * Vector4(points[i], 1)).w);
    }
    // The length of the matrix's second row is the vertical scale of the projection. With a zoom
    // of 1, a w of 10 and a `reach` of 0.02, the box grows by 0.2 world units along each axis.
    const float zoom = glm::length(Vector3(viewProjection[0].y, viewProjection[1].y, viewProjection[2].y));
    glm::mat3 growth(toWorld);
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by the axis's own length cancels the object's scale; the lower limit avoids
        // dividing by zero when an axis is flattened.
        growth[axis] *= reach * farthest / zoom / std::max(glm::length(growth[axis]), 1e-12f);
    }

    const auto first = static_cast<std::uint32_t>(mesh.Vertices().size());
    for (std::size_t i = 0; i < points.size(); ++i) mesh.AddVertex({points[i] + growth * Corners[i]});
    for (const auto& [a, b, c] : Triangles) mesh.AddTriangle(first + a, first + b, first + c);
}

}  // namespace

// Adds up the worst case of all passes, counting part of a pixel as a whole one. The defaults of
// the main outline give 1 for expanding, 2 for blurring and 2 for filtering, so 5 * 1.414, about
// 7.07 pixels.
float CameraOutline::Style::Reach() const {
    const auto over = [](int steps, float shift) {
        return static_cast<float>(std::max(steps, 0)) * std::ceil(std::abs(shift));
    };
    const auto* kernel = std::ranges::find(Kernels, blurType, &Kernel::type);
    const float radius = kernel == std::end(Kernels) ? 1 : kernel->radius;
    // Filtering adds a pixel on the way down and one on the way up, and the kernels are square.
    return (over(expandIteration, expandShift) + over(blurIteration, blurShift * radius) + 2) *
           std::numbers::sqrt2_v<float>;
}

void CameraOutline::OnEnable() {
    CameraEffect::OnEnable();
    // `mMaterials` stays empty on this path, which is what keeps `Record` from drawing.
    if (!ObjectInfo || !ClearStencil || !Copy || !Expand || !Final || !Blur) {
        return Engine::Console::Error(Base::Format("The outline on '{0}' lacks one of its six shaders.", Name()), this);
    }
    const auto of = [](const auto& shader) { return std::make_shared<Engine::Material>(shader); };
    mMaterials = {of(ObjectInfo), of(ClearStencil), of(Copy), of(Expand), of(Final), of(Blur)};
    blitMesh = std::make_shared<Engine::Mesh>();
    mHasWarnedOfLimit = false;
    SetupRenderers();
}

void CameraOutline::OnDisable() {
    CameraEffect::OnDisable();
    mMaterials.reset();
    blitMesh.reset();
    renderObjectList.clear();
}

void CameraOutline::Record(CommandBuffer& cmd, const Engine::Camera& camera) {
    if (mMaterials) SetupRenderers();
    if (!mMaterials) return;  // Also when a listener to the console has just disabled it.

    const auto screen = camera.PixelSize();
    const auto width = static_cast<float>(std::clamp(mainRTSize, 1, Engine::Bitmap::MaxSide));
    // Keeps the screen's proportions: 1600 by 800 with a width of 800 gives 400. The lower limit
    // stops a very wide screen from giving a height of 0.
    const Vector2 mainSize(width,
                           std::clamp<float>(std::trunc(width / (screen.x / screen.y)), 1, Engine::Bitmap::MaxSide));
    // Both outlines share one mesh, so the wider one sets its size. Clip space is 2 high, hence 2
    // * 7.07 / 400, about 0.035, for the main defaults on that screen.
    const float reach = std::max(MainStyle().Reach(), useSecondOutline ? SecondStyle().Reach() : 0);
    SetupBlitMesh(camera.ViewProjection(), 2 * reach / mainSize.y);

    constexpr std::array targets{ObjInfoRT, MainRT, SecondMainRT, SwapRT};
    for (const auto* target : targets) {
        cmd.GetTemporary(target, target == ObjInfoRT ? screen : mainSize, camera.Format());
        cmd.SetTarget(target, target);
        cmd.ClearTarget(Transparent);
    }
    // The second outline goes first because both use `ObjInfoRT`: its result is already in
    // `SecondMainRT` when the clear below empties the shared target for the main one.
    if (useSecondOutline) {
        cmd.SetTarget(ObjInfoRT, CameraTarget);
        RecordOutline(cmd, SecondStyle());
    }
    cmd.SetTarget(ObjInfoRT, CameraTarget);
    cmd.ClearTarget(Transparent);
    RecordOutline(cmd, MainStyle());
    RecordFinal(cmd);
    for (const auto* target : targets) cmd.ReleaseTemporary(target);
}

CameraOutline::Style CameraOutline::MainStyle() const {
    return {MainRT, outlineColor, expandIteration, expandShift, blurIteration, blurShift, blurType};
}

CameraOutline::Style CameraOutline::SecondStyle() const {
    return {SecondMainRT,        secondOutlineColor, secondExpandIteration, secondExpandShift,
            secondBlurIteration, secondBlurShift,    secondBlurType};
}

void CameraOutline::SetupRenderers() {
    if (std::erase_if(outlinables, [](const auto& object) { return object.HasEnded(); }) > 0) {
        Engine::Console::Error(Base::Format("An object that '{0}' outlines has been destroyed.", Name()), this);
    }
    renderObjectList.clear();
    for (const auto& object : outlinables) {
        // A reference that was never set is skipped but stays in the list, unlike a destroyed one.
        if (!object) continue;
        for (const auto& renderer : object->GetComponentsInTree<Engine::Renderer>(Engine::Inactive::Include)) {
            for (int k = 0; k < renderer->SubMeshCount(); ++k) renderObjectList.push_back({renderer, k});
        }
    }
    if (renderObjectList.size() <= MaxRenderObjects) return;
    renderObjectList.resize(MaxRenderObjects);
    // Warns once for each time it is enabled, since `OnEnable` resets the flag.
    if (std::exchange(mHasWarnedOfLimit, true)) return;
    Engine::Console::Warning(Base::Format("'{0}' outlines only the first {1} sub-meshes.", Name(), MaxRenderObjects),
                             this);
}

void CameraOutline::SetupBlitMesh(const Matrix4& viewProjection, float reach) {
    blitMesh->Clear();
    auto& mesh = blitMesh->Edit();
    const auto scaling = glm::scale(Matrix4(1), Vector3(boundingBoxScale));
    for (const auto& [renderer, submeshIndex] : renderObjectList) {
        // A mesh renderer has local bounds for each sub-mesh, so its box turns with the object.
        // Other bounds are already in world space and need only the scaling: at a scale of 2, a
        // box from 9 to 11 becomes 18 to 22.
        if (const auto rigid = renderer.As<Engine::MeshRenderer>()) {
            AddBox(mesh, rigid->Mesh()->BoundsOf(submeshIndex), rigid->Transform().LocalToWorld(), viewProjection,
                   reach);
        } else {
            AddBox(mesh, renderer->WorldBounds(), scaling, viewProjection, reach);
        }
    }
}

void CameraOutline::RecordOutline(CommandBuffer& cmd, const Style& style) const {
    cmd.SetValue("_OutlineColor", Vector4(style.color.r, style.color.g, style.color.b, style.color.a));
    for (const auto& [renderer, submeshIndex] : renderObjectList) {
        cmd.DrawRenderer(renderer, submeshIndex, mMaterials->objectInfo);
    }
    Blit(cmd, ObjInfoRT, style.target, style.target, mMaterials->copy);

    // Runs on through expanding and blurring, so that neighbouring passes have different stamps.
    // The remainder takes 254 back to 0 and never yields the copy's 255.
    int stencil = 0;
    const auto pass = [&](const char* source, const char* destination, Vector2 shift, const auto& material) {
        cmd.SetFloat("_Ref", static_cast<float>(stencil));
        cmd.SetValue("_Shift", Vector4(shift, 0, 0));
        Blit(cmd, source, destination, style.target, material);
        stencil = (stencil + 1) % StencilValues;
    };
    // A step is one horizontal and one vertical pass, ending back in `style.target`, so the result
    // is there for any count, even 0.
    const auto steps = [&](int count, float shift, const auto& material) {
        for (int i = 0; i < count; ++i) {
            pass(style.target, SwapRT, {shift, 0}, material);
            pass(SwapRT, style.target, {0, shift}, material);
        }
    };
    steps(style.expandIteration, style.expandShift, mMaterials->expand);
    // Also turns off the kernels not chosen, as the two outlines may use different ones.
    for (const auto& kernel : Kernels) cmd.SetKeyword(kernel.keyword, kernel.type == style.blurType);
    steps(style.blurIteration, style.blurShift, mMaterials->blur);
}

void CameraOutline::RecordFinal(CommandBuffer& cmd) const {
    // Additive gives outline + picture; translucent with an alpha of 0.25 gives a quarter of the
    // outline and three quarters of the picture.
    const bool adds = blendType == BlendType::Additive;
    cmd.SetKeyword("USE_SECOND_OVERLAY", useSecondOutline);
    cmd.SetFloat("_SourceFactor", static_cast<float>(adds ? BlendFactor::One : BlendFactor::SourceAlpha));
    cmd.SetFloat("_DestinationFactor", static_cast<float>(adds ? BlendFactor::One : BlendFactor::OneMinusSourceAlpha));
    cmd.SetTexture("_SecondMainTex", SecondMainRT);
    cmd.SetValue("_OverlayTex", overlayTexture);
    cmd.SetValue("_SecondOverlayTex", secondOverlayTexture);
    cmd.SetFloat("_OutlineColorIntensity", outlineColorIntensity);
    cmd.SetValue("_OverlayParams", Vector4(overlaySpeedX, overlaySpeedY, overlayTilingX, overlayTilingY));
    cmd.SetFloat("_SecondOutlineColorIntensity", secondOutlineColorIntensity);
    cmd.SetValue("_SecondOverlayParams",
                 Vector4(secondOverlaySpeedX, secondOverlaySpeedY, secondOverlayTilingX, secondOverlayTilingY));
    Blit(cmd, MainRT, CameraTarget, CameraTarget, mMaterials->final);
    // Relies on the camera's target still being bound by the `Blit` above.
    cmd.DrawMesh(blitMesh, mMaterials->clearStencil);
}

// Pixels outside the boxes keep what `destination` held, which is why `Record` clears the
// temporary targets first.
void CameraOutline::Blit(CommandBuffer& cmd, const char* source, const char* destination, const char* depth,
                         const std::shared_ptr<Engine::Material>& material) const {
    cmd.SetTarget(destination, depth);
    cmd.SetTexture("_MainTex", source);
    cmd.DrawMesh(blitMesh, material);
}

}  // namespace Visual
