// The real client under kills, a hostile CDN and restarts. With RAVELUND_SOAK set, as scripts/soak does, each runs in
// its long form.

#include <atomic>
#include <random>
#include <thread>

#include "base/Text.h"
#include "e2e/ClientRun.h"

namespace Tests {
namespace {

using testing::AllOf;
using testing::Not;

bool IsSoak() {
    return std::getenv("RAVELUND_SOAK") != nullptr;
}

class SurvivalTest : public ClientRun {
protected:
    /// The probe with this label, and six further bundles that differ from one label to the next.
    void Publish(const std::string& version, const std::string& label) {
        std::map<std::string, std::string> files{{"texts/label.txt", label}};
        for (int i = 0; i < 6; ++i) files[Base::Format("b{0}/filler{0}.txt", i)] = label + std::string(400'000, 'x');
        server.Publish(version, files);
    }

    void ExpectWhole(const std::string& label) {
        EXPECT_THAT(output, AllOf(HasSubstr("probe 1: " + label + "\n"), Not(HasSubstr("content is missing"))));
    }
};

TEST_F(SurvivalTest, AKillAtAnyMomentOfAnInstallOrAnUpdateLeavesAWorkingClient) {
    using Clock = std::chrono::steady_clock;
    const auto point = [&](const char* version) { server.Answer([&](auto& data) { data.cdnVersion = version; }); };
    Publish("1.0.0.2", "south");
    Publish("1.0.0.1", "east");

    // Most of a run is opening the window, so the moment is counted from the pre-login request.
    const auto runPastLogin = [&](std::optional<Clock::duration> killAfter) {
        const int before = server.Count("preLogin");
        Process client(Command({"--headless", "--tap", "ConfirmBtn"}), folder / "output");
        EXPECT_TRUE(StepUntil([&] { return server.Count("preLogin") > before; }, [] {}, std::chrono::seconds(90)));
        const auto start = Clock::now();
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
        } else {
            EXPECT_TRUE(StepUntil([&] { return client.Output().find("probe 1") != std::string::npos; }, [] {}));
        }
        return Clock::now() - start;
    };
    const auto span = runPastLogin(std::nullopt);

    std::minstd_rand random(7);
    for (int round = 0; round < (IsSoak() ? 100 : 2) && !HasFailure(); ++round) {
        std::filesystem::remove_all(Data());
        for (const auto& [version, label] : {std::pair("1.0.0.1", "east"), std::pair("1.0.0.2", "south")}) {
            const Clock::duration moment(std::uniform_int_distribution<Clock::rep>(0, span.count())(random));
            SCOPED_TRACE(Base::Format("round {0}, killed {1} ns on the way to {2}", round, moment.count(), version));
            point(version);
            runPastLogin(moment);
            // No tap: consent must have lasted, and no dialog may stand in the way.
            ASSERT_EQ(Run(), 0) << output;
            ExpectWhole(label);
        }
    }
}

struct Hostility {
    const char* name;
    GameServer::Fault fault;
    int times = 8;  // Enough to use up the silent retries of a file.
};

std::vector<Hostility> Hostilities() {
    std::vector<Hostility> all{
        {"Truncates", [](auto&, auto& response) { response.cutAfter = response.body.size() / 2; }},
        {"Corrupts", [](auto&, auto& response) { response.body.back() ^= 0x40; }},
        {"Fails", GameServer::Status(503)},
        {"NeverEnds", [](auto&, auto& response) { response.isEndless = true; }},
        {"IgnoresRanges",
         [](auto& request, auto& response) {
             response.honoursRange = false;
             if (!request.headers.contains("range")) response.cutAfter = response.body.size() / 2;
         }},
    };
    // A stall lasts a minute of real time.
    if (IsSoak()) all.push_back({"Stalls", [](auto&, auto& response) { response.stallAfter = 1; }, 1});
    return all;
}

class HostileCdnTest : public SurvivalTest, public testing::WithParamInterface<Hostility> {};

TEST_P(HostileCdnTest, TheClientRecoversOrOffersARetryThatWorks) {
    Publish("1.0.0.1", "east");
    Words taps{"--timeout", "150"};
    for (int i = 0; i < 30; ++i) taps.insert(taps.end(), {"--tap", "ConfirmBtn"});

    for (const char* kind : {".version", ".manifest", ".bundle"}) {
        SCOPED_TRACE(kind);
        std::filesystem::remove_all(Data());
        const auto left = std::make_shared<std::atomic<int>>(GetParam().times);
        server.Break(kind, [left, fault = GetParam().fault](const auto& request, auto& response) {
            if (--*left >= 0) fault(request, response);
        });
        ASSERT_EQ(Run(taps), 0) << output;
        ExpectWhole("east");
        EXPECT_THAT(output, Not(HasSubstr("probe 2")));
    }
}
INSTANTIATE_TEST_SUITE_P(Survival, HostileCdnTest, testing::ValuesIn(Hostilities()),
                         [](const auto& test) { return test.param.name; });

class RestartTest : public SurvivalTest {
protected:
    static constexpr int WarmUp = 4;

    /// The heap that the probe reports at each start over its restarts, while it holds `keptBytes` more at each.
    /// Empty, and failed, when the client did not get through them.
    std::vector<double> HeapAtEachStart(int keptBytes = 0) {
        const int restarts = IsSoak() ? 100 : 20;
        server.Publish("1.0.0.1", {{"texts/script.txt", Base::Format("restart {0} keep {1}", restarts, keptBytes)}});
        std::vector<double> heap;
        if (Install({"--timeout", "900"}) == 0) {
            for (const auto line : Base::Split(output, '\n')) {
                if (line.starts_with("heap ")) heap.push_back(Base::ParseNumber<double>(line.substr(5)).value());
            }
        }
        if (std::ssize(heap) == restarts + 1) return heap;
        ADD_FAILURE() << output;
        return {};
    }

    static testing::AssertionResult IsLevel(const std::vector<double>& heap) {
        // The graphics driver takes more now and then, as timing has it. A leak shows in nearly every step.
        std::vector<double> steps;
        for (auto i = WarmUp; i + 1 < std::ssize(heap); ++i) steps.push_back(heap[i + 1] - heap[i]);
        std::ranges::sort(steps);
        const auto message = Base::Format("The heap went from {0} to {1} bytes, a quarter of the steps above {2}.",
                                          heap[WarmUp], heap.back(), steps[steps.size() * 3 / 4]);
        std::printf("%s\n", message.c_str());
        const bool isLevel = steps[steps.size() / 4] < 256 && heap.back() - heap[WarmUp] < 4 << 20;
        return (isLevel ? testing::AssertionSuccess() : testing::AssertionFailure()) << message;
    }
};

TEST_F(RestartTest, MemoryStaysLevelOverRestarts) {
    const auto heap = HeapAtEachStart();
    if (!heap.empty()) EXPECT_TRUE(IsLevel(heap));
}

// What the measurement must catch: 64 KiB that the play logic holds on to at each start.
TEST_F(RestartTest, MemoryKeptOnEachRestartShows) {
    const auto heap = HeapAtEachStart(64 << 10);
    if (!heap.empty()) EXPECT_FALSE(IsLevel(heap));
}

}  // namespace
}  // namespace Tests
