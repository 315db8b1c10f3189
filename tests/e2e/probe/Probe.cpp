// Play logic for tests. It counts its starts in a preference, prints its asset "label", and then does what its asset
// "script" says: "restart <times>", "focus", "wait", or by default nothing but report that it is ready.

#include <cstdio>

#include "base/Text.h"
#include "engine_framework/common/GameEntry.h"
#include "framework/asset/IAssetManager.h"
#include "framework/event/IEventManager.h"
#include "game_logic/patch/UpdateEventDefine.h"
#include "platform/code_loader/PlayLogic.h"
#include "platform/engine/Application.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Preferences.h"

namespace {

using namespace GameLogic::UpdateEventDefine;

constexpr Framework::ModuleRef<Framework::Asset::IAssetManager> Assets;
constexpr Framework::ModuleRef<Framework::Event::IEventManager> Events;

std::string TextOf(const std::string& name) {
    if (Assets->GetPackageName(name).empty()) return {};
    const auto load = Assets->LoadAssetSync<Engine::TextAsset>(name);
    std::string text(load->AssetObject() ? load->AssetObject()->Text() : "(damaged)");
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
        std::printf("probe %d: %s\n", ++startsOfThisRun, TextOf("label").c_str());
        std::fflush(stdout);

        const auto script = TextOf("script");
        if (script.starts_with("restart ") && startsOfThisRun <= Base::ParseNumber<int>(script.substr(8))) {
            EngineFramework::GameEntry::Shutdown(EngineFramework::ShutdownType::Restart);
        } else if (script == "focus") {
            RegainFocus();
        } else if (script != "wait") {
            Ready();
        }
    }
};
BOOST_DESCRIBE_STRUCT(Entry, (), (Start))

RAVELUND_PLAY_LOGIC(Entry)
