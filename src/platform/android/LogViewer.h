#pragma once

#include <deque>
#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Console.h"
#include "platform/engine/SceneObject.h"

namespace Platform::Android {

/// While enabled, offers a button that opens the console's last lines on screen. It sends its own object the messages
/// "OnPreStart", "OnShowReporter", "OnHideReporter" and, with each line, "OnLog".
class LogViewer final : public Engine::Component {
public:
    /// Of one line, in pixels.
    Engine::Vector2 Size{24};
    /// Shown above the lines.
    std::string UserData;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstRun() override;
    void OnDisable() override;

    void Receive(const Engine::ConsoleMessage& message);
    void Toggle();
    void ShowLines();

    Base::Ref<Engine::Button> mToggle;
    Base::Ref<Engine::SceneObject> mPanel;
    Base::Ref<Engine::Text> mText;
    std::deque<std::string> mLines;

    BOOST_DESCRIBE_CLASS(LogViewer, (), (), (), (mToggle, mPanel, mText))
};

}  // namespace Platform::Android
