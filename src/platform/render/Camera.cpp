/*
 * Draws the scene once for each running camera. Enabling a camera puts it in one shared list and
 * disabling takes it out; DrawAll sorts that list by order, raises each camera's BeforeRender and
 * then calls Draw. Draw chooses a target, has DrawRenderers fill it with what CollectVisible
 * found, and runs the command buffers stage by stage on that same target. The list holds plain
 * pointers, so a camera has to be disabled before it is destroyed.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/Immortal.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"

namespace Engine {
namespace {

std::vector<Camera*>& RunningCameras() {
    static Base::Immortal<std::vector<Camera*>> cameras;
    return *cameras;
}

}  // namespace

void Camera::DrawAll(DrawContext& context, const std::shared_ptr<RenderTarget>& screen) {
    auto& cameras = RunningCameras();
    // An insertion sort: it is stable, and allocates nothing.
    for (auto next = cameras.begin(); next != cameras.end(); ++next) {
        // Moves `next` in front of the first sorted camera with a greater order. Orders 0, 2, 2, 1
        // become 0, 1, 2, 2 in the last step, and cameras of equal order keep their places.
        std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->mOrder, {}, &Camera::mOrder), next,
                    next + 1);
    }
    // A copy, since a listener may start or stop any camera. It keeps its memory from frame to frame.
    static Base::Immortal<std::vector<Base::Ref<Camera>>> due;
    due->assign(cameras.begin(), cameras.end());
    for (const auto& camera : *due) {
        if (camera && camera->IsRunning()) {
            camera->mBeforeRender.ForEach([](const Base::Action& listener) { Base::RunReported(listener); });
        }
        // Asked a second time, because the camera's own listeners may just have stopped or
        // destroyed it.
        if (camera && camera->IsRunning()) Base::RunReported([&] { camera->Draw(context, screen); });
    }
}

void Camera::SetPerspective(float degrees) {
    mIsOrthographic = false;
    mFieldOfView = degrees;
}

void Camera::SetOrthographic(float halfHeight) {
    mIsOrthographic = true;
    mHalfHeight = halfHeight;
}

TargetFormat Camera::Format() const {
    // The target dictates the samples, but not HDR: an HDR camera with a plain target differs from
    // it and so draws aside.
    if (mTarget) return {mAllowsHdr, mTarget->Format().samples};
    return {mAllowsHdr, mAllowsMultisampling ? Display::AntiAliasing() : 1};
}

void Camera::AddCommandBuffer(CameraStage stage, CommandBuffer& buffer) {
    mBuffers[stage].emplace_back(buffer);
}

void Camera::RemoveCommandBuffer(CameraStage stage, CommandBuffer& buffer) {
    // Also drops entries whose buffer is gone. A buffer that was added twice loses both entries,
    // and one that was not added is no error.
    std::erase_if(mBuffers[stage], [&](const auto& entry) { return !entry || entry.Get() == &buffer; });
}

Vector2 Camera::PixelSize() const {
    return mTarget ? mTarget->Size() : Application::ScreenSize();
}

Matrix4 Camera::ViewProjection() const {
    const float aspect = PixelSize().x / PixelSize().y;
    // At 1920 by 1080 the aspect is 1.78, so a half height of 5 shows about 8.89 units to either
    // side.
    const float halfWidth = mHalfHeight * aspect;
    const auto projection = mIsOrthographic
                                ? glm::orthoLH_NO(-halfWidth, halfWidth, -mHalfHeight, mHalfHeight, mNear, mFar)
                                : glm::perspectiveLH_NO(glm::radians(mFieldOfView), aspect, mNear, mFar);
    // The inverse of the camera's placement: first back by its position, then by the conjugate,
    // which undoes a rotation only while the quaternion has unit length. Scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(Transform().Rotation())), -Transform().Position());
}

void Camera::OnEnable() {
    RunningCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(RunningCameras(), this);
}

void Camera::Draw(DrawContext& context, const std::shared_ptr<RenderTarget>& screen) {
    const auto destination = mTarget ? mTarget : screen;
    const bool drawsAside = destination->Format() != Format();
    const auto target = drawsAside ? context.Temporary(destination->Size(), Format()) : destination;
    // A temporary starts with undefined content. Unless DrawRenderers is going to clear the color,
    // the picture so far has to be brought in, over a cleared depth.
    if (drawsAside && mClearing != Clearing::Color) {
        target->Clear(std::nullopt);
        context.Copy(destination, *target);
    }
    DrawRenderers(context, *target);
    for (const auto& [stage, buffers] : mBuffers) {
        // Loops over a copy, since a running buffer may cause buffers to be added to or removed
        // from this stage.
        for (const auto& buffer : std::vector(buffers)) {
            if (buffer) Base::RunReported([&] { buffer->Run(context, target); });
        }
    }
    if (drawsAside) context.Copy(target, *destination);
}

void Camera::DrawRenderers(DrawContext& context, RenderTarget& target) {
    target.Activate();
    if (mClearing == Clearing::Color) target.Clear(mBackground);
    if (mClearing == Clearing::Depth) target.Clear(std::nullopt);
    context.Globals().Set("_ViewProjection", ViewProjection());
    CollectVisible();
    for (const auto& visible : mVisible) {
        Base::RunReported([&] {
            auto& renderer = *visible.renderer;
            for (int subMesh = 0; subMesh < renderer.SubMeshCount(); ++subMesh) renderer.Draw(context, subMesh);
        });
    }
}

void Camera::CollectVisible() {
    const auto forward = Transform().Rotation() * Vector3(0, 0, 1);
    mVisible.clear();
    for (auto* renderer : Renderer::Running()) {
        // Measured from the world's origin instead of the camera. That shifts all distances by the
        // same amount and leaves their order as it is.
        const float distance = glm::dot(forward, renderer->Transform().Position());
        // With layers 0b101, objects on layers 0 and 2 pass. A NaN distance would break the strict
        // ordering that the sort depends on.
        if ((mLayers >> renderer->Owner().Layer() & 1) && !std::isnan(distance)) {
            mVisible.push_back({renderer, distance, mVisible.size()});
        }
    }
    std::ranges::sort(mVisible, {}, [](const Visible& visible) {
        // Within a sorting order the farthest comes first: distances 3 and 8 give keys -3 and -8,
        // so 8 is drawn before 3. The sort is not stable, so arrival settles ties and keeps equal
        // renderers from swapping between frames.
        return std::tuple(visible.renderer->SortingOrder(), -visible.distance, visible.arrival);
    });
}

}  // namespace Engine
