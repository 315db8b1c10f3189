// Bundles from nginx on loopback: many small ones beside the curl program, a huge one, and a start over a full cache.

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include "base/Files.h"
#include "base/Format.h"
#include "pack/Packer.h"
#include "platform/engine/Runtime.h"
#include "platform/packages/PackageSystem.h"
#include "platform/packages/Settings.h"
#include "support/Bench.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform::Packages;
using namespace std::chrono_literals;
using Tcp = boost::asio::ip::tcp;

constexpr int SmallCount = 1000;
// 262,144 bytes, so the thousand bundles come to 250 MiB.
constexpr std::size_t SmallSize = 256 << 10;
constexpr std::size_t HugeSize = 1 << 30;

// Takes the arguments by value, since the call wants pointers to writable text. They point into
// the strings and end with a null, as argv requires. No shell is involved, so an argument such as
// * arrives as it is.
pid_t Spawn(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (auto& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t process = 0;
    if (posix_spawnp(&process, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
        throw std::runtime_error("Can not run " + arguments[0]);
    }
    return process;
}

bool Succeeded(pid_t process) {
    int status = 0;
    // A status of 0 means a normal exit with code 0; an end by a signal gives another value. The
    // wait also clears the ended child from the process table.
    return waitpid(process, &status, 0) == process && status == 0;
}

/// A temporary folder that nginx serves, with the packages "Small" and "Huge" packed when first asked for.
class Site final : public IRemoteFiles {
public:
    Site() {
        fs::create_directories(mFolder);
        // The key pair is made anew for each run, so the package system must be told the public
        // half before it checks a manifest.
        Configure({mKey.Public().ToPem()});
        boost::asio::io_context context;
        // Binding to port 0 finds a free port. The acceptor is a temporary that closes at the end
        // of the statement, which leaves the port to nginx.
        mEndpoint = Tcp::acceptor(context, {boost::asio::ip::address_v4::loopback(), 0}).local_endpoint();
        // Doubled braces come out as single ones. The first two settings keep nginx in the spawned
        // process itself, so its id is the one to signal later. The stream is a temporary too, so
        // the file is complete before nginx starts.
        std::ofstream(mFolder / "nginx.conf") << Base::Format(
            "daemon off; master_process off; pid nginx.pid; events {{}} http {{ access_log off; sendfile on; "
            "client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .; "
            "server {{ listen 127.0.0.1:{0}; root out; }} }}",
            mEndpoint.port());
        // The prefix makes the paths in the configuration relative to the folder, so root out is
        // where Pack puts its bundles.
        mServer = Spawn({"/usr/sbin/nginx", "-p", mFolder, "-c", "nginx.conf", "-e", "stderr"});
        // Tries to connect until nginx accepts, 500 times with pauses of 10 ms, or about five
        // seconds.
        for (int attempt = 0; attempt < 500; ++attempt, std::this_thread::sleep_for(10ms)) {
            if (boost::system::error_code error; !Tcp::socket(context).connect(mEndpoint, error)) break;
        }
    }

    ~Site() override {
        kill(mServer, SIGTERM);
        // Waits for nginx to end before its folder is removed.
        Succeeded(mServer);
        fs::remove_all(mFolder);
    }

    std::string MainUrl(const std::string& fileName) const override {
        return Base::Format("http://127.0.0.1:{0}/{1}", mEndpoint.port(), fileName);
    }
    std::string FallbackUrl(const std::string& fileName) const override { return MainUrl(fileName); }

    const Manifest& Small() { return Pack("Small", SmallCount, SmallSize); }
    const Manifest& Huge() { return Pack("Huge", 1, HugeSize); }

    /// An empty folder to download into.
    fs::path FreshFolder() const {
        // Deletes what the benchmark before downloaded, so each starts with nothing cached.
        fs::remove_all(mFolder / "client");
        fs::create_directories(mFolder / "client");
        return mFolder / "client";
    }

private:
    const Manifest& Pack(const std::string& name, int count, std::size_t size) {
        // Packs once per name. The returned reference stays valid when the other package is added,
        // as a map doesn't move its entries.
        if (mManifests.contains(name)) return mManifests[name];
        const auto source = mFolder / "source";
        // The fixed seed gives the same bytes in each run.
        std::mt19937 random(1);
        Base::Bytes noise(SmallSize);
        std::ranges::generate(noise, random);
        for (int i = 0; i < count; ++i) {
            const auto bundle = source / std::to_string(i);
            fs::create_directories(bundle);
            std::ofstream(bundle / "Data.bin") << Base::AsText(noise);
            // Leaves a small file as it is. The huge one grows from 256 KiB to 1 GiB, filled up
            // with zeros, so it needs no buffer of that size here.
            fs::resize_file(bundle / "Data.bin", size);
        }
        mManifests[name] = Packer::Build({{source}, "1", mFolder / "out", name}, mKey).manifest;
        // Otherwise the package made next would also take in the bundles of this one.
        fs::remove_all(source);
        return mManifests[name];
    }

    fs::path mFolder = fs::temp_directory_path() / Base::Format("ravelund-bench-{0}", getpid());
    Platform::Crypto::PrivateKey mKey = Platform::Crypto::PrivateKey::Generate();
    Tcp::endpoint mEndpoint;
    pid_t mServer = 0;
    std::map<std::string, Manifest> mManifests;
};

std::shared_ptr<Site> sSite;

/// A client that runs sixty frames a second.
class Client {
public:
    Client(const Manifest& manifest, const fs::path& folder) : mRuntime({.dataPath = folder}) {
        Open(manifest.packageName);
        // The manifest tells which files there are, so it has to arrive before Download can ask
        // for them.
        Await(mPackage->UpdateManifest(manifest.version, true, 60s));
    }

    /// Returns how many files are missing.
    int Open(const std::string& packageName) {
        // Drops the state of the package system, so each Open begins as a new start of the client
        // would, over the files already on disk.
        PackageSystem::Shutdown();
        PackageSystem::Initialize();
        mPackage = PackageSystem::Create(packageName);
        mPackage->Initialize({.mode = PackageMode::Host, .remoteFiles = sSite});
        // This downloader is just asked for its count and not started. 0 means that the cache is
        // complete.
        return mPackage->CreateDownloader(std::nullopt)->TotalCount();
    }

    void Download() {
        const auto downloader = mPackage->CreateDownloader(std::nullopt);
        downloader->BeginDownload();
        Await(downloader);
    }

private:
    void Await(const std::shared_ptr<Operation>& operation) {
        while (!operation->IsDone()) {
            // The sleep stands for the rest of a frame. The operation advances with the frames, so
            // the measured time includes the waits that a client has between them.
            std::this_thread::sleep_for(16ms);
            mRuntime.RunFrame();
        }
        if (!operation->Error().empty()) throw std::runtime_error(operation->Error());
    }

    Engine::Runtime mRuntime;
    std::shared_ptr<Package> mPackage;
};

// Reads the file word by word and takes the number after the field, whose name includes the colon.
// The kernel gives KiB: 204,800 returns 200. A field that isn't there returns 0.
double StatusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kibibytes;
    }
    return kibibytes / 1024;
}

void DownloadSmall(benchmark::State& state) {
    // Packing and fetching the manifest happen here, outside the timed loop.
    Client client(sSite->Small(), sSite->FreshFolder());
    for (auto _ : state) client.Download();
}
BENCHMARK(DownloadSmall)->Iterations(1)->Unit(benchmark::kMillisecond);

void Curl(benchmark::State& state) {
    std::vector<std::string> command{"curl",
                                     "--parallel",
                                     "--parallel-max",
                                     "10",
                                     "--fail",
                                     "--no-progress-meter",
                                     "--noproxy",
                                     "*",
                                     "--remote-name-all",
                                     "--output-dir",
                                     sSite->FreshFolder()};
    // Each address is saved under its own file name in the fresh folder. The list is built before
    // the timing begins.
    for (const auto& bundle : sSite->Small().bundles) command.push_back(sSite->MainUrl(bundle.FileName()));
    for (auto _ : state) {
        if (!Succeeded(Spawn(command))) state.SkipWithError("curl failed");
    }
}
BENCHMARK(Curl)->Iterations(1)->Unit(benchmark::kMillisecond);

void WarmStart(benchmark::State& state) {
    Client client(sSite->Small(), sSite->FreshFolder());
    client.Download();
    for (auto _ : state) {
        // What is timed is the restart of the package system and its check of the cache. A missing
        // file marks the run as failed, since the time would then be that of an incomplete cache.
        if (client.Open("Small") != 0) state.SkipWithError("files are missing");
    }
}
BENCHMARK(WarmStart)->Iterations(10)->Unit(benchmark::kMillisecond);

// Hashes 256 KiB a thousand times, as many bytes as the Small package holds. WarmStart may take a
// quarter of that, too little to hash each file again.
void HashAsMuch(benchmark::State& state) {
    const Base::Bytes file(SmallSize);
    for (auto _ : state) {
        for (int i = 0; i < SmallCount; ++i) benchmark::DoNotOptimize(Platform::Crypto::Sha256Of(file));
    }
}
BENCHMARK(HashAsMuch)->Iterations(1)->Unit(benchmark::kMillisecond);

void DownloadHuge(benchmark::State& state) {
    Client client(sSite->Huge(), sSite->FreshFolder());
    std::ofstream("/proc/self/clear_refs") << "5";  // Brings the peak down to what is resident now.
    // Taken after the client is set up and the peak is reset, so the difference is what the
    // download itself adds at its highest: 100 MiB before and a peak of 120 give 20.
    const auto before = StatusMiB("VmRSS:");
    for (auto _ : state) client.Download();
    state.counters["addedMiB"] = StatusMiB("VmHWM:") - before;
}
BENCHMARK(DownloadHuge)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) try {
    // The benchmarks use this one site, so it must exist before Run. If nginx can't be started,
    // the constructor throws and the handler below prints the reason.
    sSite = std::make_shared<Site>();
    return Bench::Run(argc, argv,
                      {{"1,000 bundles of 256 KiB, verified, time against curl", "DownloadSmall", "Curl", "", 1.25},
                       {"A bundle of 1 GiB, MiB of memory added", "DownloadHuge", "", "addedMiB", 32},
                       {"A warm start, time against hashing the cache", "WarmStart", "HashAsMuch", "", 0.25}});
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
