/*
 * Checks how messages are filtered, formatted and passed to sinks, and what happens when a sink
 * logs, throws or fails to close. Sinks are added with AddLogHelper and closed together by
 * Log::Destroy, after which messages go nowhere until a new sink is added.
 */
#include <thread>

#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework;

// Logs from inside a sink. Only errors are echoed, and as Info, so the echo does not call forth
// another one.
struct Echo final : ILogHelper {
    void Log(LogLevel level, const std::string& message) override {
        if (level == LogLevel::Fatal) throw FrameworkException(message);
        if (level == LogLevel::Error) Framework::Log::Info("echo " + message);
    }
    void InitDone() override {}
    void Destroy() override { Framework::Log::Info("closing"); }
};

TEST(LogTest, AFormatIsLookedAtOnlyWhenItIsDelivered) {
    // There is no sink yet, so even a null format passes unnoticed.
    Log::Error(nullptr, 1);
    FrameworkScope framework;
    Log::LogLevel = LogLevel::Warning;
    // Below the level set above, so the missing argument 9 is never looked up.
    Log::Info("{9}", 1);
    // Without arguments the text is not treated as a format, and the braces stay.
    Log::Warning("{alone}");
    Log::Error("{0} {1}", "east", 4);
    // A single vector is spread out as the argument list: {1} is "list" and {0:F1} is 0.5.
    Log::Fatal("{1} {0:F1}", std::vector<Base::Any>{0.5, "list"});
    EXPECT_EQ(ErrorOf([] { Log::Error(nullptr, 1); }), "Format is invalid.");
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Warning: {alone}", "Error: east 4", "Fatal: list 0.5"));
}

TEST(LogTest, ASinkMayLogOrThrowUntilItIsDestroyed) {
    FrameworkScope framework;
    Log::AddLogHelper(std::make_shared<Echo>());
    Log::Error("lost");
    // The exception reaches the caller, but the framework's sink was added earlier and has already
    // taken the message.
    EXPECT_EQ(ErrorOf([] { Log::Fatal("stop"); }), "stop");
    Log::Destroy();
    Log::Fatal("unheard");
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Error: lost", "Info: echo lost", "Fatal: stop", "Info: closing"));
}

// Like the file sink on a full disk: its last lines can not be written, and it throws from then on.
struct Closing final : ILogHelper {
    explicit Closing(std::string error = {}) : error(std::move(error)) {}
    void Log(LogLevel, const std::string&) override {
        // A sink that is still called after it was closed makes the test fail.
        if (destroys > 0) throw std::runtime_error("The sink is closed.");
        ++messages;
    }
    void InitDone() override {}
    void Destroy() override {
        ++destroys;
        if (successor) Framework::Log::AddLogHelper(std::exchange(successor, nullptr));
        if (!error.empty()) throw std::runtime_error(error);
    }

    std::string error;
    std::shared_ptr<Closing> successor;  // Added as this one closes.
    int messages = 0;
    int destroys = 0;
};

// One failure must not keep the other sinks from being closed. The first error is the one
// reported, and a sink added during the closing is closed as well.
TEST(LogTest, ASinkThatFailsToCloseLeavesNoSinkBehind) {
    FrameworkScope framework;
    const std::vector sinks{std::make_shared<Closing>("The disk is full."),
                            std::make_shared<Closing>("The folder is gone."), std::make_shared<Closing>()};
    const auto successor = sinks[2]->successor = std::make_shared<Closing>();
    for (const auto& sink : sinks) Log::AddLogHelper(sink);
    EXPECT_EQ(ErrorOf<std::runtime_error>([] { Log::Destroy(); }), "The disk is full.");
    for (const auto& sink : sinks) EXPECT_EQ(sink->destroys, 1);
    EXPECT_EQ(successor->destroys, 1);

    // The next start adds its own sinks, and they alone hear what is logged from then on.
    const auto fresh = std::make_shared<Closing>();
    Log::AddLogHelper(fresh);
    // An old sink that was still registered would throw here.
    Log::Info("again");
    EXPECT_EQ(fresh->messages, 1);
    Log::Destroy();
    for (const auto& sink : sinks) EXPECT_EQ(sink->destroys, 1);
}

TEST(LogTest, ThreadsLogWhileSinksAreAdded) {
    FrameworkScope framework;
    {
        const std::jthread worker([] {
            for (int i = 0; i < 200; ++i) Log::Debug("{0}", i);
        });
        for (int i = 0; i < 20; ++i) Log::AddLogHelper(std::make_shared<Echo>());
    }
    // The worker was joined at the end of the block, so all its lines are in. Echo does not react
    // to Debug and adds none.
    EXPECT_EQ(framework.TakeLog().size(), 200u);
}

}  // namespace
}  // namespace Tests
