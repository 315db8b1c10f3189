#include <thread>

#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework;

struct Echo final : ILogHelper {
    void Log(LogLevel level, const std::string& message) override {
        if (level == LogLevel::Fatal) throw FrameworkException(message);
        if (level == LogLevel::Error) Framework::Log::Info("echo " + message);
    }
    void InitDone() override {}
    void Destroy() override { Framework::Log::Info("closing"); }
};

TEST(LogTest, AFormatIsLookedAtOnlyWhenItIsDelivered) {
    Log::Error(nullptr, 1);
    FrameworkScope framework;
    Log::LogLevel = LogLevel::Warning;
    Log::Info("{9}", 1);
    Log::Warning("{alone}");
    Log::Error("{0} {1}", "east", 4);
    Log::Fatal("{1} {0:F1}", std::vector<Base::Any>{0.5, "list"});
    EXPECT_EQ(ErrorOf([] { Log::Error(nullptr, 1); }), "Format is invalid.");
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Warning: {alone}", "Error: east 4", "Fatal: list 0.5"));
}

TEST(LogTest, ASinkMayLogOrThrowUntilItIsDestroyed) {
    FrameworkScope framework;
    Log::AddLogHelper(std::make_shared<Echo>());
    Log::Error("lost");
    EXPECT_EQ(ErrorOf([] { Log::Fatal("stop"); }), "stop");
    Log::Destroy();
    Log::Fatal("unheard");
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Error: lost", "Info: echo lost", "Fatal: stop", "Info: closing"));
}

TEST(LogTest, ThreadsLogWhileSinksAreAdded) {
    FrameworkScope framework;
    {
        const std::jthread worker([] {
            for (int i = 0; i < 200; ++i) Log::Debug("{0}", i);
        });
        for (int i = 0; i < 20; ++i) Log::AddLogHelper(std::make_shared<Echo>());
    }
    EXPECT_EQ(framework.TakeLog().size(), 200u);
}

}  // namespace
}  // namespace Tests
