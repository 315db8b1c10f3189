// Play logic for tests. It counts its starts in a preference, prints its asset "label" and the size of the heap, and
// reads the assets "filler0", "filler1" and so on. Then it does what its asset "script" says: "restart <times>",
// "restart <times> keep <bytes>", which also holds that much more of the heap at each start, "focus", "throw", "wait",
// or by default nothing but report that it is ready.

#include <cstdio>

#include "base/Text.h"
#include "engine_framework/common/GameEntry.h"
#include "framework/asset/IAssetManager.h"
#include "framework/event/IEventManager.h"
#include "game_logic/patch/UpdateEventDefine.h"
#include "game_logic/ticker/Coroutines.h"
#include "platform/code_loader/PlayLogic.h"
#include "platform/engine/Application.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Preferences.h"
#include "support/HeapBytes.h"

namespace {

using namespace GameLogic::UpdateEventDefine;

constexpr std::string_view Damaged = "(damaged)";
constexpr Framework::ModuleRef<Framework::Asset::IAssetManager> Assets;
constexpr Framework::ModuleRef<Framework::Event::IEventManager> Events;

std::string TextOf(const std::string& name) {
    if (Assets->GetPackageName(name).empty()) return {};
    const auto load = Assets->LoadAssetSync<Engine::TextAsset>(name);
    std::string text(load->AssetObject() ? load->AssetObject()->Text() : Damaged);
    load->Release();
    return text;
}

void Ready() {
    Events->Publish(nullptr, InitComplete::Create());
}

// Two entries belong to the hand-over, and the third ends the check after the regain.
void RegainFocus() {
    Events->Subscribe(OnEnterGameFlowEvent::EventId(), [entries = 0](const Base::Any&, auto&) mutable {
        if (++entries == 2) {
            Engine::Application::SetFocused(false);
            Engine::Application::SetFocused(true);
        }
        if (entries == 3) Ready();
    });
}

}  // namespace

struct Entry {
    static void Start() {
        static int startsOfThisRun = 0;
        Engine::Preferences::SetInt("Probe.Starts", Engine::Preferences::GetInt("Probe.Starts") + 1);
        std::printf("probe %d: %s\nheap %zu\n", ++startsOfThisRun, TextOf("label").c_str(), Tests::HeapBytes());
        std::fflush(stdout);

        for (int i = 0; !Assets->GetPackageName(Base::Format("filler{0}", i)).empty(); ++i) {
            if (TextOf(Base::Format("filler{0}", i)) == Damaged) std::puts("probe: content is missing");
        }

        const auto script = TextOf("script");
        const auto words = Base::Split(script, ' ');
        if (words.size() >= 2 && words[0] == "restart" && startsOfThisRun <= Base::ParseNumber<int>(words[1])) {
            static std::vector<std::vector<char>> kept;
            if (words.size() == 4 && words[2] == "keep")
                kept.emplace_back(Base::ParseNumber<int>(words[3]).value(), 'k');
            // The first time after a few pictures, so that the graphics driver has taken its memory by then.
            GameLogic::Coroutines::SetTimeout(
                [] { EngineFramework::GameEntry::Shutdown(EngineFramework::ShutdownType::Restart); },
                startsOfThisRun == 1 ? 700 : 0);
        } else if (script == "focus") {
            RegainFocus();
        } else if (script == "throw") {
            throw std::runtime_error("no tiles");
        } else if (script != "wait") {
            Ready();
        }
    }
};
BOOST_DESCRIBE_STRUCT(Entry, (), (Start))

RAVELUND_PLAY_LOGIC(Entry)
