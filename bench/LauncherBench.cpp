// The real client against the development server: an up-to-date start, and the frames of a large download.

#include <chrono>
#include <thread>

#include <unistd.h>

#include "app/Client.h"
#include "base/Files.h"
#include "base/MainThread.h"
#include "framework/flow/FlowBase.h"
#include "game_logic/state_flow/DownloadFilesFlow.h"
#include "platform/engine/Runtime.h"
#include "support/Bench.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using Tests::ProgramPath;

/// The sample and `extraMiB` of further bundles, published to a development server.
class Installation {
public:
    explicit Installation(int extraMiB) {
        const Base::Bytes mebibyte(1 << 20);
        // Made even when extraMiB is 0, since the build below names the folder as a source in any
        // case.
        fs::create_directories(mFolder / "extra");
        for (int i = 0; i < extraMiB; ++i) {
            Base::WriteFileAtomically(mFolder / Base::Format("extra/{0}/{0}.bytes", i), mebibyte);
        }
        // Must come before the build, which signs with the private key written here. The client
        // gets the public one.
        Run({ProgramPath("ravelund-pack"), "keygen", "--out", mFolder});
        Run({ProgramPath("ravelund-pack"), "build", "--source", RAVELUND_SAMPLE_FOLDER, "--source", mFolder / "extra",
             "--version", "1.0.0.1", "--key", mFolder / "private.pem", "--out", mFolder / "release/and/v1.0.0.1"});
        // Started once the release lies in the folder. The server writes its address to the url
        // file, and the loop below waits for that file before the address is read.
        mServer.emplace(std::vector<std::string>{ProgramPath("ravelund-devserver"), "--root", mFolder, "--url-file",
                                                 mFolder / "url"},
                        mFolder / "server.log");
        while (!fs::exists(mFolder / "url")) std::this_thread::yield();
        mUrl = Base::ReadTextFile(mFolder / "url");
    }

    ~Installation() { fs::remove_all(mFolder); }

    // Waits for the program to end and turns a failure into an exception that carries its output,
    // so a broken start isn't timed as a fast one.
    void Run(const std::vector<std::string>& command) const {
        Tests::Process process(command, mFolder / "output");
        if (process.Wait() != 0) throw std::runtime_error(process.Output());
    }

    // The data folder is the same at each call, so a start finds what the one before it
    // downloaded.
    void StartClient() const {
        Run({ProgramPath("ravelund"), "--headless", "--data-dir", mFolder / "data", "--server-url", mUrl, "--cdn-url",
             mUrl + "cdn/", "--public-key", mFolder / "public.pem", "--tap", "ConfirmBtn", "--exit-when-ready",
             "--timeout", "60"});
    }

    // The same folders, addresses and key as in StartClient, for a client that runs inside this
    // process. Appending cdn/ relies on the address ending in a slash.
    App::Configuration Configuration() const {
        auto configuration = App::Configuration::Default(RAVELUND_CONTENT_FOLDER);
        configuration.application.dataPath = mFolder / "data";
        configuration.display.offscreen = true;
        configuration.sdk.serverUrl = mUrl;
        configuration.game.cdnUrl = mUrl + "cdn/";
        configuration.packages.publicKey = Base::ReadTextFile(mFolder / "public.pem");
        return configuration;
    }

private:
    fs::path mFolder = fs::temp_directory_path() / Base::Format("ravelund-bench-{0}", getpid());
    // Optional because the server can't start before the constructor has packed the release.
    std::optional<Tests::Process> mServer;
    std::string mUrl;
};

// Both are timed from the start of the process to its end.
void UpToDateStart(benchmark::State& state) {
    const Installation installation(0);
    // This start downloads the sample outside the timed loop, so the ten timed ones find it up to
    // date.
    installation.StartClient();
    for (auto _ : state) installation.StartClient();
}
BENCHMARK(UpToDateStart)->Iterations(10)->Unit(benchmark::kMillisecond);

void BareWindow(benchmark::State& state) {
    // The window needs nothing of the release. The installation supplies Run and the folder for
    // its output, so both programs are started and awaited in the same way.
    const Installation installation(0);
    for (auto _ : state) installation.Run({ProgramPath("bare_window")});
}
BENCHMARK(BareWindow)->Iterations(10)->Unit(benchmark::kMillisecond);

void LargeDownload(benchmark::State& state) {
    const Installation installation(400);
    const auto configuration = installation.Configuration();
    configuration.Apply();
    float longest = 0;
    // Posted, not added here, so that the hook is set up when the client drains the main thread's
    // queue.
    Base::MainThread::Post([&] {
        // The delta is the time since the frame before, so it counts if that frame was in the
        // download. The frame that enters the flow just sets the flag, and the first one after the
        // flow still counts. The flag has to be updated after the comparison.
        Engine::Runtime::Stage(Engine::FrameStage::Draw).Add([&, wasDownloading = false]() mutable {
            // There may be no flow manager yet or any more; the null check below then reads as not
            // downloading.
            const auto flows = Framework::FrameworkManager::GetManager<Framework::Flow::IFlowManager>();
            if (wasDownloading) longest = std::max(longest, Engine::Time::UnscaledDelta());
            wasDownloading = flows && std::dynamic_pointer_cast<GameLogic::DownloadFilesFlow>(flows->CurrentFlow());
        });
    });
    for (auto _ : state) {
        // An empty result means that the client got ready in time. Otherwise it holds the reason,
        // which marks the benchmark as failed.
        const auto timedOut =
            App::RunClient(configuration, {.taps = {"ConfirmBtn"}, .exitWhenReady = true, .timeoutSeconds = 120});
        if (timedOut) state.SkipWithError(timedOut->c_str());
    }
    // Seconds to milliseconds: a longest frame of 0.05 s is reported as 50, against a goal of 100.
    state.counters["longestMs"] = longest * 1000;
}
// Not repeated: a process starts the client once.
BENCHMARK(LargeDownload)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    App::RegisterTypes();
    return Bench::Run(argc, argv,
                      {{"Up-to-date start, time against a bare window", "UpToDateStart", "BareWindow", "", 3},
                       {"Longest frame of a 400 MiB download, ms", "LargeDownload", "", "longestMs", 100}});
}
