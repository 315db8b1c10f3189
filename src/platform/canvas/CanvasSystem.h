#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasBatch.h"

namespace Engine {

/// Keeps the graphics of all canvases as one flat list in drawing order, and updates, draws and hit-tests from that.
/// The hierarchy is walked only when the order may have changed. Private to this library.
class CanvasSystem final : public Base::Object {
public:
    static CanvasSystem& Get();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void MarkOrderDirty() { mIsOrderDirty = true; }

    void Update();
    /// The foremost graphic there that receives the pointer.
    Base::Ref<Graphic> HitTest(Vector2 screenPoint);

private:
    struct Clip {
        Base::Ref<RectClip> area;
        int outer = 0;
    };

    void Draw(DrawContext& context);
    void UpdateOrder();
    void Collect(SceneObject& object, CanvasItem inherited);
    void FitRoots();
    bool UpdateMeshes();
    void UpdateClips();

    std::vector<Canvas*> mCanvases;
    std::vector<Base::Ref<Canvas>> mRoots;
    std::vector<CanvasItem> mItems;
    // The first clip is the screen, and an outer one comes before those within it.
    std::vector<Clip> mClips{1};
    std::vector<Rect> mClipRects{1};
    std::shared_ptr<CanvasBatch> mBatch;  // Made by the first draw, and freed with the last canvas.

    int mGroupCount = 0;
    std::uint64_t mReorderCount = 0;
    std::uint64_t mFontGeneration = 0;
    bool mIsOrderDirty = false;
    bool mIsUpdating = false;
};

}  // namespace Engine
