/*
 * Tests the three log sinks: the console sink prints or throws, the file sink writes in batches of
 * ten lines, and the server sink collects console errors and posts them. Lines and reports that
 * can't be delivered are kept for a later attempt, up to a size limit. The tests therefore count
 * failures, files and requests, and often call Destroy, which writes out what a sink still holds.
 */
#include <atomic>
#include <thread>

#include "base/Files.h"
#include "base/Text.h"
#include "engine_framework/log/ConsoleLogHelper.h"
#include "engine_framework/log/FileLogHelper.h"
#include "engine_framework/log/ServerLogHelper.h"
#include "framework/http/IHttpManager.h"
#include "platform/engine/Application.h"
#include "support/EngineScope.h"
#include "support/FrameworkScope.h"
#include "support/HttpServer.h"

namespace Tests {
namespace {

using namespace EngineFramework;
using Framework::FrameworkManager;
using Framework::LogLevel;
using Framework::Http::IHttpManager;
using testing::MatchesRegex;

const std::string Time = R"(\[[0-9]{2}:[0-9]{2}:[0-9]{2}\])";

class LogHelperTest : public testing::Test {
protected:
    // The address is set before InitDone, because reports left by an earlier sink are posted from
    // then on.
    std::shared_ptr<ServerLogHelper> StartServerSink() {
        auto sink = std::make_shared<ServerLogHelper>();
        sink->SetServerUrl(server.Url("/log"));
        sink->InitDone();
        return sink;
    }

    // Runs frames until no request is open. A failed ASSERT leaves this method but not the test
    // that called it.
    void WaitForPosts() {
        const auto http = FrameworkManager::GetManager<IHttpManager>();
        ASSERT_TRUE(engine.RunUntil([&] { return http->TotalRequests().empty(); }));
    }

    // Declared before the server, whose handler reads it for each response, so it outlives the
    // server.
    std::atomic<int> status = 200;
    HttpServer server{[this](const auto&) { return HttpServer::Response{.status = status}; }};
    EngineScope engine;
    FrameworkScope framework;
    std::filesystem::path logFile = Engine::Application::DataPath() / "runtime_log.log";
    std::filesystem::path exceptionFile = Engine::Application::DataPath() / "exception/exception.log";
};

TEST_F(LogHelperTest, TheConsoleGetsEachLevelInItsFormAndFatalThrows) {
    ConsoleLogHelper console;
    ServerLogHelper stamped;
    // Five calls give four lines, as level 9 prints nothing. The text "{0}" must come out
    // unchanged, not be treated as a format.
    for (const int level : {1, 2, 3, 4, 9}) console.Log(static_cast<LogLevel>(level), "{0}");
    stamped.Log(LogLevel::Warning, "low");
    EXPECT_THAT(engine.TakeConsole(),
                ElementsAre("Log: <color=#168405>{0}</color>", "Log: {0}", "Warning: {0}", "Error: {0}",
                            MatchesRegex("Warning: " + Time + R"(\[Warning\]:low)")));
    EXPECT_EQ(ErrorOf<Framework::FrameworkException>([&] { console.Log(LogLevel::Fatal, "end"); }), "end");
    EXPECT_THAT(ErrorOf([&] { stamped.Log(LogLevel::Fatal, "end"); }), MatchesRegex(Time + R"(\[Fatal\]:end)"));
}

TEST_F(LogHelperTest, TheFileGrowsByTenLinesAndByTheRestAtTheEnd) {
    FileLogHelper sink;
    // Destroying an unused sink creates no file, and the sink still takes lines afterwards.
    sink.Destroy();
    for (int i = 0; i < 9; ++i) sink.Log(LogLevel::Info, "line");
    EXPECT_FALSE(std::filesystem::exists(logFile));
    sink.Log(LogLevel::Info, "line");
    // Even a fatal line waits for its batch: the file keeps ten lines until Destroy adds the
    // eleventh.
    sink.Log(LogLevel::Fatal, "last");
    const auto tenLines = "(" + Time + "\\[Info\\]:line\n){10}";
    EXPECT_THAT(Base::ReadTextFile(logFile), MatchesRegex(tenLines));
    sink.Destroy();
    EXPECT_THAT(Base::ReadTextFile(logFile), MatchesRegex(tenLines + Time + "\\[Fatal\\]:last\n"));
}

TEST_F(LogHelperTest, LinesThatCanNotBeWrittenWaitForTheNextFlush) {
    FileLogHelper sink;
    // The log file's place is taken by a folder, so that appending fails.
    const auto logWhileBlocked = [&](int count, const std::string& padding) {
        std::filesystem::create_directory(logFile);
        int failures = 0;
        for (int i = 0; i < count; ++i) {
            try {
                sink.Log(LogLevel::Info, Base::Format("<{0}>{1}", i, padding));
            } catch (const std::system_error&) {
                ++failures;
            }
        }
        std::filesystem::remove(logFile);
        return failures;
    };

    // Nine lines are just buffered; the tenth and the eleventh each try to write and fail, which
    // makes 2. All eleven stay buffered in order, and Destroy writes them once the folder is gone.
    EXPECT_EQ(logWhileBlocked(11, ""), 2);
    sink.Destroy();
    std::string lines;
    for (int i = 0; i < 11; ++i) lines += Time + Base::Format("\\[Info\\]:<{0}>\n", i);
    EXPECT_THAT(Base::ReadTextFile(logFile), MatchesRegex(lines));

    std::filesystem::remove(logFile);
    EXPECT_EQ(logWhileBlocked(20, std::string(40000, 'x')), 11);
    sink.Destroy();
    const auto kept = Base::ReadTextFile(logFile);
    EXPECT_LE(kept.size(), FileLogHelper::MaxUnwrittenBytes);
    EXPECT_NE(kept.find("<19>"), kept.npos);
    EXPECT_EQ(kept.find("<0>"), kept.npos);
}

TEST_F(LogHelperTest, ErrorsFromManyThreadsAllArrive) {
    Framework::Log::AddLogHelper(std::make_shared<FileLogHelper>());
    Framework::Log::AddLogHelper(StartServerSink());
    {
        // The jthreads join at the end of this block, so all 4 * 6 = 24 errors are logged before
        // the sinks are destroyed.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([] {
                for (int line = 0; line < 6; ++line) Framework::Log::Error("§");
            });
        }
    }
    engine.RunFrame();
    Framework::Log::Destroy();
    for (const auto& file : {logFile, exceptionFile}) {
        // The sign takes two bytes in UTF-8, so the text is decoded before counting; a torn
        // character would be missing from the 24.
        EXPECT_EQ(std::ranges::count(Base::DecodeUtf8(Base::ReadTextFile(file)), U'§'), 24) << file;
    }
}

TEST_F(LogHelperTest, ReportsWaitForTheHttpModuleAndThenGoOutByFives) {
    const auto sink = StartServerSink();
    // Five reports would be enough for a post, but there is no HTTP module yet. The sixth, after
    // the module is created, sends all six in one request.
    for (int i = 1; i <= 5; ++i) Engine::Console::Error(Base::Format("fault {0}", i));
    Engine::Console::Warning("harmless");
    FrameworkManager::CreateManager<IHttpManager>();
    Engine::Console::Exception(std::make_exception_ptr(std::runtime_error("fault 6")));
    WaitForPosts();
    // Four reports stay below the five needed, so the request count must remain 1.
    for (int i = 0; i < 4; ++i) Engine::Console::Error("too few");
    WaitForPosts();
    engine.TakeConsole();

    ASSERT_EQ(server.Requests().size(), 1u);
    const auto body = server.Requests()[0].body;
    EXPECT_THAT(body, MatchesRegex("fault 1\n.*Engine::Console::Write.*fault 5\n.*fault 6\n.*"));
    EXPECT_THAT(body, testing::Not(HasSubstr("harmless")));
}

TEST_F(LogHelperTest, UnsentReportsAddUpUntilAPostSucceeds) {
    FrameworkManager::CreateManager<IHttpManager>();
    status = 503;
    // The first sink finds nothing to post and leaves "first" in the file. The second posts it,
    // gets 503, keeps it and adds "second". The sink after the loop posts both and succeeds, which
    // makes two requests and removes the file.
    for (const auto* fault : {"first", "second"}) {
        const auto sink = StartServerSink();
        WaitForPosts();
        Engine::Console::Error(fault);
        sink->Destroy();
        // Five errors would fill a batch, but a destroyed sink no longer collects them.
        for (int i = 0; i < 5; ++i) Engine::Console::Error("after the end");
    }
    status = 200;
    const auto sink = StartServerSink();
    WaitForPosts();
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_THAT(server.Requests()[1].body, MatchesRegex("first\n.*second\n.*"));
    EXPECT_FALSE(std::filesystem::exists(exceptionFile));
}

TEST_F(LogHelperTest, OnlyTheNewestUnsentReportsAreKept) {
    // The limit covers what the earlier run left as well: the second run's reports push out <a0>,
    // the oldest, while <b19>, the newest, stays.
    for (const auto* run : {"a", "b"}) {
        ServerLogHelper sink;
        for (int i = 0; i < 20; ++i)
            Engine::Console::Error(Base::Format("<{0}{1}>{2}", run, i, std::string(40000, 'x')));
        sink.Destroy();
    }
    const auto kept = Base::ReadTextFile(exceptionFile);
    EXPECT_LE(kept.size(), ServerLogHelper::MaxUnsentBytes);
    EXPECT_NE(kept.find("<b19>"), kept.npos);
    EXPECT_EQ(kept.find("<a0>"), kept.npos);
}

}  // namespace
}  // namespace Tests
