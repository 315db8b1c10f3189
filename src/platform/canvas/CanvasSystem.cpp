/*
 * Flattens the running canvases into one list of graphics, then keeps layout, meshes and clip
 * rectangles current and serves drawing and hit tests from that list. Each pass of an update
 * settles the order, the fit of the root canvases, the layout and the meshes in turn, because each
 * step feeds the next; the clip rectangles follow once the passes end. Drawing and hit-testing
 * share the items and clip rectangles, and the hit test walks the list backwards to meet the
 * foremost graphic first.
 */
#include "platform/canvas/CanvasSystem.h"

#include <algorithm>
#include <tuple>

#include "base/Immortal.h"
#include "base/ScopeExit.h"
#include "platform/canvas/Font.h"
#include "platform/canvas/Layout.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Display.h"

namespace Engine {
namespace {

// A rebuild may ask for further ones, as when it fills the glyph atlas. What is left after these waits a frame.
constexpr int MaxPasses = 8;

// The first component of a type may be stopped while a later one runs. The scan of all of them is
// left to that case, so the usual one costs a single lookup.
template <class T>
Base::Ref<T> FindRunning(const SceneObject& object) {
    auto first = object.GetComponent<T>();
    if (!first || first->IsRunning()) return first;
    for (const auto& component : object.GetComponents<T>()) {
        if (component->IsRunning()) return component;
    }
    return nullptr;
}

template <class Signature>
void AddOnce(Base::Multicast<Signature>& list, const Base::Delegate<Signature>& callback) {
    if (!list.Contains(callback)) list.Add(callback);
}

// Raising the upper corner to at least `min` makes disjoint rectangles give an empty result, not a
// negative size: spans 0 to 10 and 20 to 30 give 20 to 20.
Rect Overlap(const Rect& a, const Rect& b) {
    const auto min = glm::max(a.Min(), b.Min());
    return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace

CanvasSystem& CanvasSystem::Get() {
    static Base::Immortal<CanvasSystem> system;
    return *system;
}

void CanvasSystem::Add(Canvas& canvas) {
    AddOnce(Runtime::Stage(FrameStage::Layout), {this, &CanvasSystem::Update});
    AddOnce(Display::Overlays(), {this, &CanvasSystem::Draw});
    mCanvases.push_back(&canvas);
    MarkOrderDirty();
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(mCanvases, &canvas);
    MarkOrderDirty();
    if (mCanvases.empty()) mBatch.reset();
}

void CanvasSystem::Update() {
    // A callback may lead back here, for instance through `HitTest`. The nested call returns at
    // once, so `mItems` is not changed while `UpdateMeshes` walks it.
    if (std::exchange(mIsUpdating, true)) return;
    const Base::ScopeExit done([this] { mIsUpdating = false; });
    for (int pass = 0; pass < MaxPasses; ++pass) {
        UpdateOrder();
        FitRoots();
        Layout::RebuildMarked();
        // The flag is read after the meshes are built, so a rebuild that changes the order gets
        // another pass too.
        if (!UpdateMeshes() && !mIsOrderDirty) break;
        // Clearing changes the font generation, so the next pass rebuilds the glyph meshes.
        // Limited to the first pass, because glyphs that can not all fit would otherwise empty the
        // atlas again in each pass.
        if (pass == 0) Font::ClearAtlasIfFull();
    }
    UpdateClips();
}

Base::Ref<Graphic> CanvasSystem::HitTest(Vector2 screenPoint) {
    Update();
    for (auto item = mItems.rbegin(); item != mItems.rend(); ++item) {
        const auto& graphic = item->graphic;
        if (!item->hasRaycaster || !graphic || !graphic->ReceivesPointer()) continue;
        if (!mClipRects[item->clip].Contains(screenPoint)) continue;
        // Tested in the graphic's own coordinates, so a rotated rectangle is hit by its true shape
        // and not by its screen bounds.
        const auto point = graphic->RectTransform().ScreenToLocal(screenPoint);
        if (point && graphic->RectTransform().Rect().Contains(*point)) return graphic;
    }
    return nullptr;
}

void CanvasSystem::Draw(DrawContext& context) {
    if (mCanvases.empty()) return;
    if (!mBatch) mBatch = std::make_shared<CanvasBatch>();
    const auto held = mBatch;  // A shader's error line may reach a listener that disables the last canvas.
    held->Draw(context, mItems, mClipRects);
}

void CanvasSystem::UpdateOrder() {
    mIsOrderDirty |= std::exchange(mReorderCount, Transform::ReorderCount()) != Transform::ReorderCount();
    if (!std::exchange(mIsOrderDirty, false)) return;
    mRoots.clear();
    mItems.clear();
    mClips.resize(1);
    mGroupCount = 0;
    for (auto* canvas : mCanvases) {
        if (!canvas->IsRoot()) continue;
        mRoots.emplace_back(canvas);
        Collect(canvas->Owner(), {.root = canvas});
    }
    // The sequence keeps hierarchy order within a group. A nested canvas that overrides sorting
    // has a later group than its root, so at equal sorting order its graphics come after all those
    // of the root's group, even ones further down the hierarchy.
    std::ranges::sort(mItems, {},
                      [](const auto& item) { return std::tuple(item.sortingOrder, item.sortingGroup, item.sequence); });
    mClipRects.resize(mClips.size());
    if (mBatch) mBatch->MarkDirty();
}

// `inherited` is a copy, so what an object sets in it reaches its descendants but not its
// siblings.
void CanvasSystem::Collect(SceneObject& object, CanvasItem inherited) {
    if (!object.IsActiveInHierarchy()) return;
    if (const auto canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsRunning()) return;
        if (canvas->OverrideSorting() || canvas == inherited.root) {
            inherited.sortingOrder = canvas->SortingOrder();
            inherited.sortingGroup = ++mGroupCount;
        }
    }
    if (const auto clip = FindRunning<RectClip>(object)) {
        mClips.push_back({clip, inherited.clip});
        inherited.clip = static_cast<int>(mClips.size()) - 1;
    }
    if (FindRunning<GraphicRaycaster>(object)) inherited.hasRaycaster = true;
    inherited.graphic = FindRunning<Graphic>(object);
    inherited.sequence = static_cast<int>(mItems.size());
    if (inherited.graphic) mItems.push_back(inherited);

    const auto& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i) Collect(transform.Child(i).Owner(), inherited);
}

void CanvasSystem::FitRoots() {
    for (const auto& root : mRoots) {
        if (root) Base::RunReported([&] { root->FitScreen(); });
    }
}

bool CanvasSystem::UpdateMeshes() {
    const bool areGlyphsOutdated = std::exchange(mFontGeneration, Font::Generation()) != Font::Generation();
    bool wasAnyRebuilt = false;
    for (const auto& item : mItems) {
        auto* graphic = item.graphic.Get();
        const auto* root = item.root.Get();
        // `|=` makes the call for each item, where `||` would stop updating after the first
        // rebuilt one.
        if (graphic && root) wasAnyRebuilt |= graphic->UpdateMesh(root->ScaleFactor(), areGlyphsOutdated);
    }
    return wasAnyRebuilt;
}

void CanvasSystem::UpdateClips() {
    for (std::size_t i = 0; i < mClips.size(); ++i) {
        const auto& [area, outer] = mClips[i];
        // The outer clip has a lower index, so its rectangle is already this update's when an
        // inner one is cut to it.
        auto rect = i == 0 ? Rect::Between({0, 0}, Application::ScreenSize()) : mClipRects[outer];
        if (area) rect = Overlap(rect, area->RectTransform().ScreenBounds());
        if (std::exchange(mClipRects[i], rect) != rect && mBatch) mBatch->MarkDirty();
    }
}

}  // namespace Engine
