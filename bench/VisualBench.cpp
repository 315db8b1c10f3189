// What scrolling a recycling list costs in a frame, and what the outline creates.

#include <unistd.h>

#include "platform/canvas/RegisterTypes.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/render/Display.h"
#include "platform/render/RegisterTypes.h"
#include "support/Bench.h"
#include "visual/RegisterTypes.h"
#include "visual/ui_extensions/LoopScroll.h"
#include "visual/ui_extensions/UITestPanelItem.h"

namespace {

using namespace Engine;

/// One of the scenes of sample/effects.
class Stage {
public:
    explicit Stage(std::string_view scene) { Scenes::Load(*Resources::Load<SceneAsset>(scene), SceneMode::Replace); }
    ~Stage() { std::filesystem::remove_all(mFolder); }

    void RunFrame() { mRuntime.RunFrame(); }

private:
    std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / Base::Format("ravelund-bench-{0}", getpid());
    Runtime mRuntime{{.dataPath = mFolder,
                      .contentPaths = {RAVELUND_SOURCE_FOLDER "/content", RAVELUND_SOURCE_FOLDER "/sample/effects"}}};
};

/// Shows its index in six digits, so that a row of either list costs the same to fill.
class PaddedRow final : public Visual::UIItemBase {
public:
    using UIItemBase::Init;
    void Init() override { mLabel = Owner().GetComponentInTree<Text>(); }
    void SetItemData(std::shared_ptr<Visual::IUIItemData>) override {
        mLabel->SetContent(Base::Format("{0:D6}", m_Index));
    }
    void AddListener() override {}
    void RemoveListener() override {}
    void Clear() override {}

private:
    Base::Ref<Text> mLabel;
};

// Up and down over the last 87 rows, which the short list has too, and undrawn, so that the figure is the list's and
// the canvas's own.
void Scroll(benchmark::State& state, int count) {
    Stage stage("List.scene");
    stage.RunFrame();
    const auto list = SceneObject::FindAll<Visual::LoopScroll>().front();
    auto& row = list->Transform().Find("Row")->Owner();
    row.GetComponent<Visual::UITestPanelItem>()->DestroyImmediate();
    row.AddComponent<PaddedRow>();
    const auto view = list->Owner().GetComponent<ScrollView>();
    list->InitView(count, nullptr);
    view->SetNormalizedPosition({0, 0});
    const auto content = view->Content();
    const auto end = content->AnchoredPosition();
    int frame = 0;
    Bench::Measure(state, [&] {
        content->SetAnchoredPosition(end - Vector2(0, std::abs(frame++ % 200 - 100) * 35));
        stage.RunFrame();
    });
    state.counters["rows"] = content->Transform().ChildCount();
}
BENCHMARK_CAPTURE(Scroll, Short, 100);
BENCHMARK_CAPTURE(Scroll, Long, 100'000);

void Outline(benchmark::State& state) {
    Stage stage("Table.scene");
    const Display display({.offscreen = true});
    stage.RunFrame();
    const auto created = GlObject::CreatedCount();
    Bench::Measure(state, [&] { stage.RunFrame(); });
    state.counters["created"] = static_cast<double>(GlObject::CreatedCount() - created);
}
BENCHMARK(Outline);

}  // namespace

int main(int argc, char** argv) {
    RegisterTypes();
    RegisterRenderTypes();
    RegisterCanvasTypes();
    Visual::RegisterTypes();
    return Bench::Run(argc, argv,
                      {{"Scrolling 100,000 rows against 100, frame time", "Scroll/Long", "Scroll/Short", "", 1.2},
                       {"Scrolling 100,000 rows against 100, row objects", "Scroll/Long", "Scroll/Short", "rows", 1},
                       {"Outline, GL objects made after its first frame", "Outline", "", "created", 0}});
}
