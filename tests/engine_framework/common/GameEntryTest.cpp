/*
 * Boots a game entry from JSON and follows it from its first frame to running modules. Start
 * builds the scene object with its three roots inactive, and messages sent to the entry then open
 * the gates that activate those roots and start the framework. The tests cover the gates, the tick
 * order of the modules, a start stopped by a bad helper name, and a restart after the log file
 * could not be written.
 */
#include "engine_framework/common/GameEntry.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine_framework/RegisterTypes.h"
#include "framework/event/IEventManager.h"
#include "framework/timer/ITimerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "support/EngineScope.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using EngineFramework::GameEntry;
using Framework::FrameworkManager;

class GameEntryTest : public testing::Test {
protected:
    /// `first` and `second` are the members of the two module components, and `fields` the entry's own.
    void Start(std::string_view first, std::string_view second = R"("type": "EngineFramework.FsmComponent")",
               std::string_view fields = "") {
        // The JSON names its components by type name, so the types have to be registered before
        // the scene object is made.
        EngineFramework::RegisterTypes();
        // Doubled braces come out as single ones, so {{{0}}} becomes the first component's members
        // inside one pair of braces. The third argument lands between two properties and therefore
        // has to end with a comma when it is not empty.
        entry = EngineScope::Make(Base::Format(R"({{"components": [
            {{"type": "EngineFramework.GameEntry", "_components": ["@first", "@second"], {2}
              "_privacyPolicyRoot": "@Consent", "_sdkRoot": "@Sdk", "_gameRoot": "@Game"}},
            {{"type": "EngineFramework.GameEntryMessageReceiver"}}], "children": [
            {{"name": "Consent", "active": false}}, {{"name": "Sdk", "active": false}}, {{"name": "Game", "active": false}},
            {{"id": "first", "components": [{{{0}}}]}}, {{"id": "second", "components": [{{{1}}}]}}]}})",
                                               first, second, fields));
    }

    // Reaches running modules with the SDK message alone; no consent message is sent. One frame
    // passes before the message and one after it.
    void PassGates() {
        engine.RunFrame();
        entry->Send("OnSDKInitFinish");
        engine.RunFrame();
    }

    // The roots exist from Start on, but Find passes over inactive objects, so false here means
    // "not activated yet" as well as "not there".
    static bool IsUp(std::string_view root) { return static_cast<bool>(Engine::SceneObject::Find(root)); }

    // Members are destroyed in reverse order, so the engine scope ends while the framework scope
    // still exists.
    FrameworkScope framework;
    EngineScope engine;
    Base::Ref<Engine::SceneObject> entry;
};

TEST_F(GameEntryTest, EachGateWaitsForItsMessageAndConsentIsRemembered) {
    Start(R"("type": "EngineFramework.TimerComponent")");
    engine.RunFrames(5);
    EXPECT_TRUE(IsUp("Consent") && !IsUp("Sdk"));
    entry->Send("OnPrivacyPolicyInitFinish");
    engine.RunFrames(5);
    EXPECT_TRUE(IsUp("Sdk") && !IsUp("Game") && !FrameworkManager::IsValid());
    entry->Send("OnSDKInitFinish");
    engine.RunFrame();
    EXPECT_TRUE(IsUp("Game") && FrameworkManager::IsValid());

    // The given consent survives the restart: this time the third frame brings up the SDK root
    // with no message sent.
    engine.Restart();
    EXPECT_FALSE(FrameworkManager::IsValid());
    Start(R"("type": "EngineFramework.TimerComponent")");
    engine.RunFrames(2);
    EXPECT_FALSE(IsUp("Sdk"));
    engine.RunFrame();
    EXPECT_TRUE(IsUp("Sdk") && !IsUp("Consent"));
}

TEST_F(GameEntryTest, ModulesAreTickedInTheOrderOfTheirComponents) {
    struct Ping : Framework::Event::EventArgs<Ping> {};
    Start(R"("type": "EngineFramework.TimerComponent")", R"("type": "EngineFramework.EventComponent")");
    PassGates();
    Trace order;
    const auto events = FrameworkManager::GetManager<Framework::Event::IEventManager>();
    events->Subscribe(Ping::EventId(), [&](const Base::Any&, auto&) { order.push_back("event"); });
    // The event is published before the timeout is created, yet the timer fires first, because
    // TimerComponent comes first in the list. Publish only queues the event; a direct call would
    // put "event" in front.
    events->Publish(nullptr, Ping::Create());
    FrameworkManager::GetManager<Framework::ITimerManager>()->CreateTimeout([&] { order.push_back("timer"); }, 0);
    engine.RunFrame();
    EXPECT_THAT(order, ElementsAre("timer", "event"));
}

TEST_F(GameEntryTest, ABadBackendNameStopsTheStartWithItsError) {
    // An empty name, an unknown class, and a class that exists but is no asset helper.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Type name is invalid."},
        {"Nope", "There is no class 'Nope'."},
        {"EngineFramework.DefaultJsonHelper", "Create AssetHelper failed."}};
    for (const auto& [name, error] : cases) {
        Start(Base::Format(R"("type": "EngineFramework.AssetComponent", "mAssetHelperTypeName": "{0}")", name));
        PassGates();
        // Extra frames show that the failed start is not tried again, as the error must appear
        // exactly once.
        engine.RunFrames(3);
        EXPECT_THAT(engine.TakeConsole(), testing::Contains(testing::EndsWith(error)).Times(1));
        EXPECT_FALSE(IsUp("Game"));
        entry->DestroyImmediate();
    }
}

TEST_F(GameEntryTest, ALogFileThatCanNotBeClosedLeavesTheNextStartOnlyItsOwnSinks) {
    const auto logFile = Engine::Application::DataPath() / "runtime_log.log";
    const auto start = [&] {
        Start(R"("type": "EngineFramework.TimerComponent")", R"("type": "EngineFramework.FsmComponent")",
              R"("_logHelperType": ["Console", "File"],)");
        PassGates();
    };
    start();
    // A single line stays in the file sink's buffer, so the write is first attempted when the
    // restart closes the sink, and fails there.
    Framework::Log::Info("unwritten");
    std::filesystem::create_directories(logFile);  // Like a full disk, the file can take no more lines.
    engine.Restart();
    EXPECT_THAT(engine.TakeConsole(), testing::Contains(testing::StartsWith("Exception: ")));

    std::filesystem::remove(logFile);
    start();
    for (int i = 0; i < 10; ++i) Framework::Log::Info("line {0}", i);
    EXPECT_THAT(engine.TakeConsole(), testing::Contains("Log: line 0").Times(1));
    // Ten lines fill one batch and are written without closing the sink. Splitting after the last
    // newline adds an empty part, hence 11; a leftover "unwritten" would make it 12.
    EXPECT_EQ(Base::Split(Base::ReadTextFile(logFile), '\n').size(), 11);
}

}  // namespace
}  // namespace Tests
