/*
 * Merges the graphics into one mesh, with positions and tints already applied, and draws it as
 * runs that share texture, material and clip. `Draw` rebuilds mesh and runs after a change or a
 * call to `MarkDirty`, and otherwise repeats the ones it has. Only neighbours merge, so the
 * drawing order is kept.
 */
#include "platform/canvas/CanvasBatch.h"

#include <cmath>

namespace Engine {
namespace {

bool IsOutside(std::span<const Vertex> vertices, const Matrix4& placement, const Rect& clip) {
    // Without vertices the bounds stay at infinity, so an empty mesh counts as outside.
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const auto& vertex : vertices) {
        const Vector2 point = placement * Vector4(vertex.position, 1);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return min.x >= clip.Max().x || min.y >= clip.Max().y || max.x <= clip.x || max.y <= clip.y;
}

}  // namespace

void CanvasBatch::Draw(DrawContext& context, std::span<const CanvasItem> items, std::span<const Rect> clips) {
    for (const auto& item : items) {
        // `|=` evaluates its right side even when already dirty, so every change is taken now and
        // none causes a second rebuild next time.
        if (const auto* graphic = item.graphic.Get()) mIsDirty |= TakeChange(*graphic);
    }
    if (std::exchange(mIsDirty, false)) {
        mMesh.Clear();
        mRuns.clear();
        for (const auto& item : items) {
            if (item.graphic) Append(item.graphic->CanvasRenderer(), clips[item.clip]);
        }
    }
    for (int subMesh = 0; const auto& run : mRuns) {
        const auto* material = run.material ? run.material.get() : context.DefaultMaterial();
        context.Clip(run.clip);
        if (material) context.Draw(mMesh, subMesh, *material, run.texture);
        // Counted for a run without a material too, to keep the index in step with the sub-meshes.
        ++subMesh;
    }
}

bool CanvasBatch::TakeChange(const Graphic& graphic) {
    auto& renderer = graphic.CanvasRenderer();
    const auto& placement = graphic.Transform().LocalToWorld();
    if (!std::exchange(renderer.mIsChanged, false) && renderer.mPlacement == placement) return false;
    renderer.mPlacement = placement;
    return true;
}

void CanvasBatch::Append(const CanvasRenderer& renderer, const Rect& clip) {
    auto placement = renderer.mPlacement;
    // Rounds only the translation, so 10.4 becomes 10 while size and rotation stay as they are.
    if (renderer.mSnapsToPixels) placement[3] = glm::round(placement[3]);
    if (IsOutside(renderer.mMesh.Vertices(), placement, clip)) return;

    Run run{renderer.mTexture, renderer.mMaterial, clip};
    if (mRuns.empty() || mRuns.back() != run) {
        // The first run uses the sub-mesh that a cleared mesh starts with.
        if (!mRuns.empty()) mMesh.BeginSubMesh();
        mRuns.push_back(std::move(run));
    }
    const bool isTinted = renderer.mTint != Color();
    for (auto& vertex : mMesh.Edit().Append(renderer.mMesh)) {
        vertex.position = placement * Vector4(vertex.position, 1);
        if (isTinted) vertex.color = ByteColor::From(vertex.color.ToColor() * renderer.mTint);
    }
}

}  // namespace Engine
