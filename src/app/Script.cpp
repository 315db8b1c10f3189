/*
 * Plays a list of button names against the running client, frame by frame, and describes where the
 * launcher stands. Step tries the first waiting name through Tap and drops it only once the tap
 * succeeded, so later names wait their turn.
 */
#include "app/Script.h"

#include <algorithm>
#include <cstdio>

#include "engine_framework/common/GameEntry.h"
#include "framework/flow/FlowBase.h"
#include "game_logic/patch/UpdateWindow.h"
#include "platform/canvas/EventSystem.h"

namespace App {
namespace {

std::string DescribeFlow() {
    const auto entries = Engine::SceneObject::FindAll<EngineFramework::GameEntry>();
    const auto flows = Framework::FrameworkManager::GetManager<Framework::Flow::IFlowManager>();
    try {
        if (const auto flow = flows ? flows->CurrentFlow() : nullptr) return std::string(flow->GetType().Name());
    } catch (const Framework::FrameworkException&) {
        // The module has no flows yet.
    }
    return entries.empty() ? "none" : Base::Format("none (start-up state {0})", entries.front()->State());
}

}  // namespace

bool Script::Tap(std::string_view name) {
    using Engine::SceneObject;
    if (std::ranges::none_of(SceneObject::FindAll<Engine::EventSystem>(), &Engine::Component::IsRunning)) return false;
    for (const auto& button : SceneObject::FindAll<Engine::Button>()) {
        if (button->Name() != name || !button->IsUsable()) continue;
        // Tests the middle of the button as a pointer would: a hit on its own label counts, while
        // something else lying over it does not, and the search goes on with the next button of
        // that name.
        const auto hit = Engine::EventSystem::HitTest(button->RectTransform().ScreenBounds().Center());
        if (hit && hit->Transform().IsWithin(button->Transform())) return Engine::EventSystem::Tap(button->Owner());
    }
    return false;
}

std::string Script::DescribeState() {
    const auto window = GameLogic::UpdateWindow::Instance();
    const auto* dialog = window && window->Tips() ? window->Tips()->Shown() : nullptr;
    auto text = dialog ? dialog->Content : "none";
    // "A\r\nB" becomes "A B", so the state stays on one line.
    std::erase(text, '\r');
    std::ranges::replace(text, '\n', ' ');
    return Base::Format("flow: {0}; dialog: {1}", DescribeFlow(), text);
}

void Script::Step() {
    // Each time, because a restart brings another module.
    const int id = GameLogic::UpdateEventDefine::InitComplete::EventId();
    const Framework::Event::EventHandler handler(this, &Script::OnInitComplete);
    // The reference can be empty while no event module is there; the check keeps later frames from
    // subscribing a second time.
    if (mEventManager && !mEventManager->Check(id, handler)) mEventManager->Subscribe(id, handler);

    if (mTaps.empty() || !Tap(mTaps.front())) return;
    // Whoever started the run learns what was answered on their behalf.
    std::printf("Tapped %s.\n", mTaps.front().c_str());
    // Output to a pipe is buffered, and without this the line could come long after the tap.
    std::fflush(stdout);
    mTaps.pop_front();
}

}  // namespace App
