#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"

namespace App {

/// Stands in for a player in an unattended run: taps buttons as they show, and notices when the play logic is ready.
class Script final : public Base::Object {
public:
    explicit Script(const std::vector<std::string>& taps) : mTaps(taps.begin(), taps.end()) {}

    /// Taps the button of this name through the real pointer path, and returns whether one could be reached.
    static bool Tap(std::string_view name);
    /// The current flow and the open dialog's text, on one line.
    static std::string DescribeState();

    /// After each frame.
    void Step();
    /// Whether the play logic has published `InitComplete`.
    bool IsReady() const { return mIsReady; }

private:
    void OnInitComplete(const Base::Any&, Framework::Event::IEventArgs&) { mIsReady = true; }

    Framework::ModuleRef<Framework::Event::IEventManager> mEventManager;
    std::deque<std::string> mTaps;
    bool mIsReady = false;
};

}  // namespace App
