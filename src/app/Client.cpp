#include "app/Client.h"

#include <chrono>
#include <thread>

#include "app/Script.h"
#include "base/MainThread.h"
#include "engine_framework/RegisterTypes.h"
#include "framework/RegisterTypes.h"
#include "game_logic/RegisterTypes.h"
#include "platform/android/RegisterTypes.h"
#include "platform/audio/RegisterTypes.h"
#include "platform/canvas/RegisterTypes.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/render/RegisterTypes.h"
#include "quorvel/RegisterTypes.h"
#include "visual/RegisterTypes.h"

namespace App {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Holds the loop to 60 pictures a second. The launcher's steps each take a frame, so at first frames follow one
/// another without a pause, and only some of them are drawn.
class Pace {
public:
    /// Waits for the next frame, and returns whether it is to be drawn.
    bool Wait(bool isLaunching) {
        if (isLaunching && Clock::now() < mSprintEnd) {
            Base::MainThread::WaitForWork(100us);
            if (Clock::now() < mLastPicture + SprintPicturePeriod) return false;
        } else {
            std::this_thread::sleep_until(mLastPicture + PicturePeriod);
        }
        mLastPicture = Clock::now();
        return true;
    }

private:
    // A little short, so that on a screen it is the display's own rhythm that counts.
    static constexpr auto PicturePeriod = 16ms;
    static constexpr auto SprintPicturePeriod = 100ms;

    Clock::time_point mLastPicture = Clock::now();
    Clock::time_point mSprintEnd = mLastPicture + 300ms;
};

}  // namespace

void RegisterTypes() {
    Engine::RegisterTypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterCanvasTypes();
    Engine::RegisterAudioTypes();
    Platform::Android::RegisterTypes();
    Framework::RegisterTypes();
    Quorvel::RegisterTypes();
    EngineFramework::RegisterTypes();
    Visual::RegisterTypes();
    GameLogic::RegisterTypes();
}

std::optional<std::string> RunClient(const Configuration& configuration, const RunOptions& options) {
    Engine::Runtime runtime(configuration.application);
    Engine::Display display(configuration.display);
    const auto start = Engine::Resources::Load<Engine::SceneAsset>("Start.scene");
    if (!start) throw std::runtime_error("The content has no start scene.");
    Engine::Scenes::Load(*start, Engine::SceneMode::Replace);

    Script script(options.taps);
    std::optional<std::string> stalledAt;
    for (Pace pace; !Engine::Application::IsQuitting() && !(options.exitWhenReady && script.IsReady());) {
        if (options.timeoutSeconds && Engine::Time::Real() > *options.timeoutSeconds) {
            stalledAt = Script::DescribeState();
            break;
        }
        display.SetDrawing(pace.Wait(!script.IsReady()));
        runtime.RunFrame();
        script.Step();
    }
    if (!options.screenshot.empty()) display.SavePng(options.screenshot);
    return stalledAt;
}

}  // namespace App
