/*
 * Checks that the two loggers are switched independently. LoggerHelper starts out on and
 * LogManager off, and the second round swaps them.
 */
#include "game_logic/log/LoggerHelper.h"

#include "game_logic/log/LogManager.h"
#include "support/EngineScope.h"

namespace Tests {
namespace {

using GameLogic::LoggerHelper;
using GameLogic::LogManager;

TEST(LoggerHelperTest, EachLoggerObeysItsOwnSwitch) {
    EngineScope engine;
    const auto table = Engine::SceneObject::Create("Table");
    const auto logAll = [&] {
        // Log takes its text literally, so braces are not read as placeholders.
        LoggerHelper::Log("{braces}", table);
        LoggerHelper::WarningFormat("{0} {1}", "wall", 14);
        LoggerHelper::ErrorFormat(table, "{0:F1}", 0.5);
        LoggerHelper::Exception(std::make_exception_ptr(std::runtime_error("lost")));
        // Appears in neither round, whatever the switch says.
        LoggerHelper::Assertion("never");
        LogManager::LogWarning("stamped");
        return engine.TakeConsole();
    };
    EXPECT_THAT(logAll(), ElementsAre("Log: {braces}", "Warning: wall 14", "Error: 0.5", HasSubstr("lost")));
    LoggerHelper::Init(false);
    LogManager::Init(true);
    EXPECT_THAT(logAll(), ElementsAre(testing::MatchesRegex("Warning: stamped\n[-0-9]{10} [:0-9]{8}:[0-9]{3}")));
    // The switches are static and outlive this test, so both are put back.
    LoggerHelper::Init(true);
    LogManager::Init(false);
}

}  // namespace
}  // namespace Tests
