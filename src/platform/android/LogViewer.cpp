#include "platform/android/LogViewer.h"

#include "base/Text.h"

namespace Platform::Android {
namespace {

constexpr std::size_t MaxLines = 40;
constexpr std::size_t MaxLineLength = 200;

}  // namespace

void LogViewer::OnWake() {
    mToggle->Clicked().Add({this, &LogViewer::Toggle});
}

void LogViewer::OnEnable() {
    mToggle->Owner().SetActive(true);
    Engine::Console::MessageReceived().Add({this, &LogViewer::Receive});
}

void LogViewer::OnFirstRun() {
    Owner().Send("OnPreStart");
    mText->SetFontSize(static_cast<int>(Size.y * 0.7f));
}

void LogViewer::OnDisable() {
    Engine::Console::MessageReceived().Remove({this, &LogViewer::Receive});
    if (mToggle) mToggle->Owner().SetActive(false);
    if (mPanel) mPanel->SetActive(false);
}

void LogViewer::Receive(const Engine::ConsoleMessage& message) {
    const auto text = Base::EncodeUtf8(Base::DecodeUtf8(message.text).substr(0, MaxLineLength));
    mLines.push_front(Base::Format("{0}: {1}", message.level, text));
    if (mLines.size() > MaxLines) mLines.pop_back();
    if (mPanel->IsActive()) ShowLines();
    Owner().Send("OnLog", message.text);
}

void LogViewer::Toggle() {
    mPanel->SetActive(!mPanel->IsActive());
    ShowLines();
    Owner().Send(mPanel->IsActive() ? "OnShowReporter" : "OnHideReporter");
}

// The newest first, so that it is the oldest that fall off the screen.
void LogViewer::ShowLines() {
    auto content = UserData;
    for (const auto& line : mLines) content.append("\n").append(line);
    mText->SetContent(std::move(content));
}

}  // namespace Platform::Android
