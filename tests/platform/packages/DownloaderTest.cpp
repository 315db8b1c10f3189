/*
 * Tests how bundles get from a server, or from the built-in files, into the cache. A download
 * fills a part file first, and it has to be complete and match before it enters the cache; a
 * broken, paused or cancelled transfer leaves its part for the next one to continue. The tests
 * bend the server's answers with SetTamper and then read its request log, where a suffix such as
 * "bytes=1000-" shows where a transfer resumed.
 */
#include "platform/packages/Downloader.h"

#include <thread>

#include <fcntl.h>
#include <sys/file.h>

#include "PackageFixture.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;
using namespace Platform::Packages;
using Response = HttpServer::Response;

// Shows the first error directly, without later attempts that could hide it or add requests.
constexpr DownloadLimits OneAttempt{.retries = 0};

class DownloaderTest : public PackageFixture {
protected:
    void SetUp() override { ASSERT_EQ(UpdateTo("1"), ""); }

    /// Begins on bundle "a", and returns once the server has fallen silent after 1,000 bytes.
    std::shared_ptr<Downloader> BeginAndStall() {
        server.SetTamper([](const auto&, Response& response) { response.stallAfter = 1000; });
        auto downloader = package->CreateDownloader(Trace{"a"});
        downloader->BeginDownload();
        // Waits for the bytes to be on disk, since the tests count on resuming from exactly 1,000.
        EXPECT_TRUE(engine.RunUntil([&] { return HasFile(PartOf(0), 1000); }));
        // From here on answers are whole and the log is empty, so a test sees just the requests
        // that follow.
        server.SetTamper({});
        server.TakeBundleRequests();
        return downloader;
    }
};

TEST_F(DownloaderTest, GoesOnWithoutFramesAndReportsEachFileOnce) {
    const auto downloader = package->CreateDownloader(Trace{"a"}, {.parallelFiles = 1});
    // Adds the bundles of all tags to those of tag a; bundle a is in both and must still count
    // once, for a total of 3.
    downloader->Combine(*package->CreateDownloader(std::nullopt));
    Trace started;
    downloader->FileStarted().Add([&](const std::string& name, std::int64_t) { started.push_back(name); });
    downloader->BeginDownload();
    EXPECT_THROW(downloader->Combine(*downloader), std::logic_error);

    // Yields instead of running frames, so the files have to arrive without the engine's help.
    ASSERT_TRUE(StepUntil([&] { return MissingCount() == 0; }, [] { std::this_thread::yield(); }));
    EXPECT_EQ(Await(downloader), "");
    EXPECT_THAT(started, ElementsAre("a", "b", "c"));
    EXPECT_EQ(downloader->CurrentCount(), 3);
    EXPECT_EQ(downloader->CurrentBytes(), downloader->TotalBytes());
    EXPECT_EQ(Download("all"), "");
}

TEST_F(DownloaderTest, OnlyAWholeAndMatchingFileEntersTheCache) {
    // Flipping one bit keeps the length, so only the check of the content can notice it; the
    // longer and the shorter body test the length.
    const std::vector<std::pair<void (*)(Response&), std::string>> faults{
        {[](Response& response) { response.status = 503; }, "status 503"},
        {[](Response& response) { response.body[5000] ^= 1; }, "does not match"},
        {[](Response& response) { response.body += "more"; }, "longer than"},
        {[](Response& response) { response.body.pop_back(); }, "shorter than"},
        {[](Response& response) { response.cutAfter = 10; }, "Can not fetch"},
        {[](Response& response) { response.stallAfter = 10; }, "timed out"},
    };
    for (const auto& [fault, error] : faults) {
        // Otherwise a case could resume from the part the last one left.
        fs::remove(PartOf(0));
        server.SetTamper([&](const auto&, Response& response) { fault(response); });
        // The silent answer alone gets the short limit, so a slow machine doesn't turn the other
        // cases into time-outs.
        const auto stall = error == "timed out" ? std::chrono::milliseconds(100) : Patience;
        EXPECT_THAT(Download("a", {.retries = 0, .stallTimeout = stall}), HasSubstr(error));
        EXPECT_EQ(MissingCount(), 3) << error;
    }
    server.SetTamper({});
    EXPECT_EQ(Download("a", OneAttempt), "");
}

TEST_F(DownloaderTest, TheTimeOutMeasuresSilenceSoASlowFileFinishes) {
    using namespace std::chrono_literals;
    server.SetTamper([](const auto&, Response& response) { response.pause = 100ms; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Download("a", {.retries = 0, .stallTimeout = 400ms}), "");
    // More than 800 ms pass in total, twice the limit, yet the pauses of 100 ms stay well below
    // 400 ms.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 2 * 400ms);
}

TEST_F(DownloaderTest, GivesUpAfterItsRetriesAndBeginsNoFurtherFile) {
    server.SetTamper([](const auto&, Response& response) { response.status = 404; });
    // Two retries make three requests for a, as the log below shows. With one file at a time, b
    // and c are still waiting when a fails and must not be asked for.
    const auto downloader = package->CreateDownloader(std::nullopt, {.parallelFiles = 1, .retries = 2});
    Trace trace;
    downloader->FileFailed().Add([&](const std::string& name, const std::string&) { trace.push_back(name); });
    downloader->Over().Add([&](bool succeeded) { trace.push_back(Base::ToText(succeeded)); });

    EXPECT_THAT(Run(downloader), HasSubstr("status 404"));
    EXPECT_THAT(trace, ElementsAre("a", "False"));
    EXPECT_THAT(server.TakeBundleRequests(), ElementsAre(FileOf(0), FileOf(0), FileOf(0)));
}

TEST_F(DownloaderTest, ARetryResumesABrokenTransfer) {
    server.SetTamper([](const HttpServer::Request& request, Response& response) {
        // Cuts just the first request; the retry asks for a range and gets through.
        if (!request.headers.contains("range")) response.cutAfter = 300'000;
    });
    EXPECT_EQ(Download("a"), "");
    EXPECT_THAT(server.TakeBundleRequests(), ElementsAre(FileOf(0), FileOf(0) + " bytes=300000-"));
}

TEST_F(DownloaderTest, TheNextRunGoesOnWithWhateverPartFileItFinds) {
    const auto whole = Base::ReadTextFile(content.ServerFolder() / FileOf(0));
    const auto ranged = FileOf(0) + " bytes=4000-";
    // The parts are, in turn, the right start, the same with a server that ignores ranges, a wrong
    // start, the whole file, and the file with one byte too many. A wrong start costs a ranged
    // request and then a full one, while a whole part needs none.
    const struct {
        std::string part;
        bool honoursRange;
        Trace requests;
    } cases[]{
        {whole.substr(0, 4000), true, {ranged}},
        {whole.substr(0, 4000), false, {ranged}},
        {std::string(4000, 'x'), true, {ranged, FileOf(0)}},
        {whole, true, {}},
        {whole + "x", true, {FileOf(0)}},
    };
    for (const auto& [part, honoursRange, requests] : cases) {
        // The previous case put the file into the cache, where it would need no download.
        fs::remove(CacheFolder() / FileOf(0));
        Base::WriteFileAtomically(PartOf(0), Base::AsBytes(part));
        server.SetTamper([&](const auto&, Response& response) { response.honoursRange = honoursRange; });
        Restart();
        EXPECT_EQ(Download("a"), "");
        EXPECT_EQ(server.TakeBundleRequests(), requests);
        // Compared inside EXPECT_TRUE so that a mismatch doesn't print both files.
        EXPECT_TRUE(Base::ReadTextFile(CacheFolder() / FileOf(0)) == whole);
    }
}

TEST_F(DownloaderTest, AFullDiskIsAnError) {
    // Writing to /dev/full fails as on a full disk, so the error arises while the part is being
    // written.
    fs::create_symlink("/dev/full", PartOf(0));
    EXPECT_THAT(Download("a", OneAttempt), HasSubstr("No space left"));
    EXPECT_EQ(MissingCount(), 3);
}

TEST_F(DownloaderTest, TwoOfThemFetchAFileOnce) {
    const auto first = package->CreateDownloader(std::nullopt);
    const auto second = package->CreateDownloader(std::nullopt, {.parallelFiles = 1});
    const auto cancelled = package->CreateDownloader(std::nullopt);
    first->BeginDownload();
    second->BeginDownload();
    cancelled->BeginDownload();
    // Must not stop transfers the other two wait for. Three requests for three files show that
    // nothing was fetched twice.
    cancelled->CancelDownload();

    EXPECT_EQ(Await(first), "");
    EXPECT_EQ(Await(second), "");
    EXPECT_EQ(second->CurrentCount(), 3);
    EXPECT_EQ(server.TakeBundleRequests().size(), 3u);
}

TEST_F(DownloaderTest, AnotherProcessDownloadingTheFileIsLeftAlone) {
    const auto started = Base::ReadTextFile(content.ServerFolder() / FileOf(0)).substr(0, 4000);
    Base::WriteFileAtomically(PartOf(0), Base::AsBytes(started));
    {
        Base::File other(PartOf(0), O_RDWR);
        // A flock lock belongs to the open file and not to the process, so this second handle
        // conflicts with the downloader's just as another process would. Closing the file at the
        // end of the block releases it.
        ASSERT_EQ(flock(other.Descriptor(), LOCK_EX), 0);
        EXPECT_THAT(Download("a", OneAttempt), HasSubstr("Another process"));
        EXPECT_TRUE(Base::ReadTextFile(PartOf(0)) == started);
    }
    EXPECT_EQ(Download("a", OneAttempt), "");
    EXPECT_THAT(server.TakeBundleRequests(), ElementsAre(FileOf(0) + " bytes=4000-"));
}

TEST_F(DownloaderTest, PausingLetsGoOfTheLineAndResumingGoesOn) {
    const auto downloader = BeginAndStall();
    downloader->PauseDownload();
    engine.RunFrames(3);
    EXPECT_FALSE(downloader->IsDone());

    downloader->ResumeDownload();
    EXPECT_EQ(Await(downloader), "");
    // A new request from byte 1,000 means that pausing dropped the old connection.
    EXPECT_THAT(server.TakeBundleRequests(), ElementsAre(FileOf(0) + " bytes=1000-"));
}

TEST_F(DownloaderTest, CancellingEndsItOnceAndKeepsWhatHasArrived) {
    const auto downloader = BeginAndStall();
    Trace trace;
    downloader->Over().Add([&](bool succeeded) {
        trace.push_back(Base::ToText(succeeded));
        // Cancels again from within the end event, which must not be raised a second time.
        downloader->CancelDownload();
    });
    downloader->CancelDownload();
    EXPECT_THAT(downloader->Error(), HasSubstr("cancelled"));

    EXPECT_EQ(Download("a", OneAttempt), "");
    EXPECT_THAT(trace, ElementsAre("False"));
    EXPECT_THAT(server.TakeBundleRequests(), ElementsAre(FileOf(0) + " bytes=1000-"));
}

TEST_F(DownloaderTest, UnpacksTheSoundBuiltInFilesOfItsTags) {
    content.BuildIn("1");
    Restart(PackageMode::Offline);
    EXPECT_EQ(Run(package->CreateUnpacker(Trace{"a"})), "");
    EXPECT_TRUE(fs::exists(CacheFolder() / FileOf(0)));
    // Of the three built-in files one is in the cache already, so two remain.
    EXPECT_EQ(package->CreateUnpacker(std::nullopt)->TotalCount(), 2);

    // Damages the source, so the copy has to be checked like a download before it enters the
    // cache.
    Damage(content.ContentFolder() / "bundle/Ravelund" / FileOf(1));
    EXPECT_THAT(Run(package->CreateUnpacker(Trace{"b"}, OneAttempt)), HasSubstr("does not match"));
    EXPECT_FALSE(fs::exists(CacheFolder() / FileOf(1)));
}

}  // namespace
}  // namespace Tests
