// What a frame of the canvas costs, drawn off screen. Allocations are those of `operator new` on the main thread.

#include "platform/canvas/Canvas.h"

#include <unistd.h>

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Display.h"
#include "platform/render/RegisterTypes.h"
#include "support/Bench.h"

namespace {

using namespace Engine;

// Its hook leaves the mesh as it is and just counts the calls. The count is static, so one number
// covers the objects of a whole Board.
struct RebuildCounter final : MeshModifier {
    void ModifyMesh(MeshBuilder&) override { ++sCount; }
    static inline int sCount = 0;
};

/// 1,000 images from one atlas, and labels over them.
class Board {
public:
    Board(int labelCount, bool isDrawn) {
        if (isDrawn) mDisplay.emplace(DisplaySettings{.offscreen = true});
        mRoot->AddComponent<Canvas>();
        // 320 by 16 pixels hold 20 cells of 16. Image 25 gets cell 5, whose left edge is at 80;
        // the last cell runs from 304 to 320.
        const auto atlas = std::make_shared<Texture>(Bitmap(320, 16));
        for (int i = 0; i < 1000; ++i) {
            const Rect cell{static_cast<float>(i % 20 * 16), 0, 16, 16};
            Add<Image>(i)->SetSprite(std::make_shared<Sprite>(atlas, SpriteShape{.rect = cell}));
        }
        for (int i = 0; i < labelCount; ++i) {
            // Label i lies over image 7i, so 100 labels reach place 693 of 1,000. The member keeps
            // the last label made, which is the one OneLabelChanges edits; with a count of 0 it
            // stays unset.
            label = Add<Text>(i * 7);
            label->SetWraps(false);
            label->SetContent("東 25000");
        }
    }
    ~Board() { std::filesystem::remove_all(mFolder); }

    template <class Change>
    void Measure(benchmark::State& state, Change change) {
        const auto frame = [&] {
            // Reset before each change, so the counter reported at the end is that of the last
            // frame alone. The first frame, which has every new mesh to build, drops out once
            // another has run.
            RebuildCounter::sCount = 0;
            change();
            mRuntime.RunFrame();
        };
        Bench::Measure(state, frame);
        state.counters["rebuilds"] = RebuildCounter::sCount;
        // A Board made with isDrawn false has no display to ask, and reports no draw calls.
        if (mDisplay) state.counters["drawCalls"] = static_cast<double>(mDisplay->DrawCallsOfLastFrame());
    }

    Base::Ref<Text> label;

private:
    template <class Kind>
    Base::Ref<Kind> Add(int place) {
        const auto object = SceneObject::Create({}, mRoot->Transform());
        const auto rect = object->AddComponent<RectTransform>();
        // Integer arithmetic lays the places out in rows of 40. Place 45 is column 5 of row 1, at
        // x = 5 * 30 - 600 = -450 and y = 26 - 320 = -294. Steps of 30 by 26 keep rectangles of 24
        // by 24 apart.
        rect->SetAnchoredPosition({place % 40 * 30 - 600, place / 40 * 26 - 320});
        rect->SetSizeDelta({24, 24});
        object->AddComponent<RebuildCounter>();
        return object->AddComponent<Kind>();
    }

    // Declared before the runtime, which takes its data path from here. The process id keeps two
    // runs at the same time in separate folders.
    std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / Base::Format("ravelund-bench-{0}", getpid());
    Runtime mRuntime{{.dataPath = mFolder, .contentPaths = {RAVELUND_CONTENT_FOLDER}}};
    std::optional<Display> mDisplay;
    Base::Ref<SceneObject> mRoot = SceneObject::Create();
};

void StillImages(benchmark::State& state) {
    Board(0, true).Measure(state, [] {});
}
BENCHMARK(StillImages);

void StillFrame(benchmark::State& state) {
    Board(100, true).Measure(state, [] {});
}
BENCHMARK(StillFrame);

// The scene of StillFrame without a Display, so the gap between the two times is what drawing
// adds.
void StillFrameUndrawn(benchmark::State& state) {
    Board(100, false).Measure(state, [] {});
}
BENCHMARK(StillFrameUndrawn);

void OneLabelChanges(benchmark::State& state) {
    Board board(100, true);
    int score = 0;
    // The number rises with each frame, so the label gets a new text each time and the change
    // can't be skipped as equal.
    board.Measure(state, [&] { board.label->SetContent(std::to_string(++score)); });
}
BENCHMARK(OneLabelChanges);

}  // namespace

int main(int argc, char** argv) {
    RegisterRenderTypes();
    // A row names a benchmark, its peer, a counter and the limit. An empty counter means time. The
    // names must match the functions and the counters set above.
    return Bench::Run(argc, argv,
                      {{"Frame without a change, meshes rebuilt", "StillFrame", "", "rebuilds", 0},
                       {"Frame without a change, allocations", "StillFrame", "", "allocations", 0},
                       {"1,000 images from one atlas, draw calls", "StillImages", "", "drawCalls", 1},
                       {"One label of 100 changes, meshes rebuilt", "OneLabelChanges", "", "rebuilds", 1}});
}
