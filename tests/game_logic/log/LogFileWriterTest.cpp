/*
 * Checks that log writers append to one dated file in the logs folder and report failures on the
 * console.
 */
#include "game_logic/log/LogFileWriter.h"

#include "support/EngineScope.h"

namespace Tests {
namespace {

using GameLogic::LogFileWriter;

TEST(LogFileWriterTest, AppendsToTheFileOfTheDayUntilReleased) {
    EngineScope engine;
    // This writer is gone before the next one opens the same file, so finding both lines proves
    // appending.
    LogFileWriter().WriteLog("a");
    LogFileWriter writer;
    writer.WriteLog("b");
    writer.Release();
    writer.WriteLog("c");
    const auto file = std::filesystem::directory_iterator(Engine::Application::DataPath() / "logs")->path();
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("log_[0-9]{8}\\.txt"));
    EXPECT_EQ(Base::ReadTextFile(file), "a\nb\n");
    EXPECT_THAT(engine.TakeConsole(), ElementsAre("Error: The log file has been released."));
}

TEST(LogFileWriterTest, AFileThatCanNotBeOpenedIsReportedOnce) {
    EngineScope engine;
    // A plain file named logs takes the place of the folder, so the log file can not be opened
    // there.
    Base::WriteFileAtomically(Engine::Application::DataPath() / "logs", {});
    LogFileWriter().WriteLog("lost");
    EXPECT_THAT(engine.TakeConsole(), ElementsAre(testing::StartsWith("Error: ")));
}

}  // namespace
}  // namespace Tests
