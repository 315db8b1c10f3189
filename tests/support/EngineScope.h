#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Console.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"
#include "support/Support.h"

namespace Tests {

/// A running engine with a temporary data folder and a clock that only moves when the test says so. A fixture holds one
/// as a member. An uncaught exception that the test does not take with `TakeConsole` fails it. The console's switch and
/// printing are put back at the end.
class EngineScope {
public:
    static constexpr double FrameSeconds = 0.02;

    explicit EngineScope(Engine::ApplicationSettings settings = {}) : mSettings(std::move(settings)) {
        if (mSettings.dataPath.empty()) mSettings.dataPath = mFolder / "data";
        if (!mSettings.language) mSettings.language = 10;
        // The host's own network only for a test that asks for it, so that the rest pass on a machine without one.
        if (!mSettings.reachability) mSettings.reachability = Engine::Reachability::LocalNetwork;
        Engine::RegisterTypes();
        Engine::Console::SetPrinting(false);
        Engine::Console::MessageReceived().Add(mRecord);
        Restart();
    }

    ~EngineScope() {
        mRuntime.reset();
        Engine::Console::MessageReceived().Remove(mRecord);
        Engine::Console::SetEnabled(mWasConsoleEnabled);
        // Only an engine's scope turns printing off, so it was on before.
        Engine::Console::SetPrinting(true);
        for (const auto& line : mConsole) EXPECT_FALSE(line.starts_with("Exception: ")) << line;
    }

    /// Ends the engine, and starts another over the same data folder.
    void Restart() {
        mRuntime.reset();
        Engine::Console::SetEnabled(true);
        mRuntime.emplace(mSettings, mClock);
    }

    /// Lets real time pass, also in the middle of a frame.
    void Spend(double seconds) {
        mClock->now += std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    }
    void RunFrame(double seconds = FrameSeconds) {
        Spend(seconds);
        mRuntime->RunFrame();
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }
    /// Lets this much game time pass, frame by frame.
    void RunFor(double seconds) { RunFrames(static_cast<int>(seconds / FrameSeconds + 0.5)); }
    /// Runs frames of this length while real sockets or files are at work.
    [[nodiscard]] bool RunUntil(const Base::Delegate<bool()>& isDone, double frameSeconds = 0.001) {
        return StepUntil(isDone, [&] { RunFrame(frameSeconds); });
    }

    /// An asset from the text of its file, which may refer to the built-in resources.
    template <class Kind = Engine::Template>
    static std::shared_ptr<Kind> Parse(std::string_view text, std::string path = "Test.template") {
        auto assets = Engine::AssetKinds::Decode({std::move(path), Base::ToBytes(text), Engine::Resources::Source()});
        return std::dynamic_pointer_cast<Kind>(Engine::SelectAsset(assets, typeid(Kind)));
    }
    /// The object that this template text describes.
    static Base::Ref<Engine::SceneObject> Make(std::string_view text, const Engine::Placement& placement = {}) {
        return Engine::Instantiate(*Parse(text), placement);
    }

    /// The console's lines since the last call, as "Warning: text".
    Trace TakeConsole() { return std::exchange(mConsole, {}); }

private:
    struct Clock final : Engine::IClock {
        std::chrono::nanoseconds Now() const override { return now; }
        std::chrono::nanoseconds now{};
    };

    const bool mWasConsoleEnabled = Engine::Console::Enabled();
    TempFolder mFolder;
    Engine::ApplicationSettings mSettings;
    std::shared_ptr<Clock> mClock = std::make_shared<Clock>();
    Trace mConsole;
    Base::Delegate<void(const Engine::ConsoleMessage&)> mRecord = [this](const Engine::ConsoleMessage& message) {
        mConsole.push_back(Base::Format("{0}: {1}", message.level, message.text));
    };
    std::optional<Engine::Runtime> mRuntime;
};

}  // namespace Tests
