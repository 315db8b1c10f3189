#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/canvas/Graphic.h"
#include "platform/render/DrawContext.h"

namespace Engine {

class Canvas;

/// A graphic's place in the drawing order.
struct CanvasItem {
    Base::Ref<Engine::Graphic> graphic;
    Base::Ref<Canvas> root;
    int sortingOrder = 0;
    int sortingGroup = 0;  // Keeps canvases of one order apart.
    int sequence = 0;      // In the hierarchy.
    int clip = 0;          // Which of the clip rectangles.
    bool hasRaycaster = false;
};

/// The graphics of all canvases as one mesh on screen, in which neighbours that are drawn alike are one draw call.
/// Private to this library.
class CanvasBatch {
public:
    void MarkDirty() { mIsDirty = true; }
    /// The mesh is put together again only when a graphic has changed or moved.
    void Draw(DrawContext& context, std::span<const CanvasItem> items, std::span<const Rect> clips);

private:
    struct Run {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
        Rect clip;

        bool operator==(const Run&) const = default;
    };

    static bool TakeChange(const Graphic& graphic);
    void Append(const CanvasRenderer& renderer, const Rect& clip);

    Mesh mMesh;
    std::vector<Run> mRuns;  // One for each sub-mesh.
    bool mIsDirty = true;
};

}  // namespace Engine
