/*
 * Takes a package through its life against a test content server: initialise, update version and
 * manifest, download, load. Succeed runs the engine until an operation has ended without error,
 * Update chains those steps for the base tag, and TextOnSign proves the result by instantiating a
 * template that refers to a text. The server's list of requested bundles shows what was fetched,
 * and taking it empties it, so a later check sees what came since.
 */
#include "engine_framework/asset/BundleAssetHelper.h"

#include "base/TypeRegistry.h"
#include "engine_framework/asset/AssetManagerExtension.h"
#include "engine_framework/asset/Decryption.h"
#include "platform/engine/Scene.h"
#include "support/AssetScope.h"
#include "support/ContentServer.h"

namespace Tests {
namespace {

using namespace Framework::Asset;
using Engine::TextAsset;
using Platform::Packages::Layout;

constexpr auto Name = PackedContent::PackageName;

// The description makes mText known by name, so a template can fill it from its "asset:Greeting"
// entry.
struct Note final : Engine::Component {
    std::shared_ptr<TextAsset> mText;
    BOOST_DESCRIBE_CLASS(Note, (Engine::Component), (mText), (), ())
};

class BundleAssetHelperTest : public testing::Test {
protected:
    // Tears down before it builds: the old module reference goes first, then the managers, then
    // the engine restarts and the new module is created. Calling it again acts as a restart that
    // keeps the bundles downloaded so far.
    void Start(PlayMode mode) {
        assets.reset();
        Framework::FrameworkManager::Shutdown();
        engine.Restart();
        assets = CreateAssetModule(mode, server.Url());
    }

    // Returns the operation so that calls can be chained. The checks do not end the test, so a
    // failed operation is returned as well.
    template <class Operation>
    std::shared_ptr<Operation> Succeed(std::shared_ptr<Operation> operation) {
        EXPECT_TRUE(engine.RunUntil([&] { return operation->IsDone(); }));
        EXPECT_EQ(operation->Error(), "");
        return operation;
    }

    void Update() {
        const auto version = Succeed(assets->UpdatePackageVersion(Name))->PackageVersion();
        Succeed(assets->UpdatePackageManifest(Name, version));
        const auto download = assets->DownloadPackage({"base"}, Name);
        download->BeginDownload();
        Succeed(download);
    }

    std::string TextOnSign() {
        Base::TypeRegistry::Add<Note>("Tests");
        const auto sign = Succeed(EngineFramework::AssetManagerExtension::InstantiateAsync(*assets, "Sign"));
        return std::string(sign->GameObject()->GetComponent<Note>()->mText->Text());
    }

    // A folder becomes a bundle, in the order extra, texts, ui, which the tests use as bundles[0]
    // to bundles[2]. texts is tagged shared, yet a download for base brings it, because Sign
    // refers to Greeting; ui has no tags file and falls under base.
    PackedContent content{{
        {"ui/Sign.template",
         Base::Format(R"({{"components": [{{"type": "{0}", "mText": "asset:Greeting"}}]}})", Base::TypeOf<Note>())},
        {"texts/Greeting.txt", "hello"},
        {"texts/.tags", "shared"},
        {"extra/Bonus.txt", "bonus"},
        {"extra/.tags", "later"},
    }};
    ContentServer server{content};
    EngineScope engine{{.contentPaths = {content.ContentFolder()}}};
    FrameworkScope framework;
    std::shared_ptr<IAssetManager> assets;
};

class LayoutTest : public BundleAssetHelperTest, public testing::WithParamInterface<Layout> {
protected:
    std::string Open(PlayMode mode) {
        Start(mode);
        // The decryption type goes to the manager Start has just created, before InitPackage runs.
        // The plain layout sets none.
        if (GetParam() == Layout::Scrambled)
            assets->SetDecryptionHelper(Base::TypeOf<EngineFramework::FileStreamDecryption>());
        if (GetParam() == Layout::Offset)
            assets->SetDecryptionHelper(Base::TypeOf<EngineFramework::FileOffsetDecryption>());
        return Succeed(assets->InitPackage(Name))->PackageVersion();
    }
};
INSTANTIATE_TEST_SUITE_P(All, LayoutTest, testing::Values(Layout::Plain, Layout::Scrambled, Layout::Offset));

TEST_P(LayoutTest, UpdatesFetchOnlyWhatChanged) {
    content.options.layout = GetParam();
    const auto first = content.Publish("1.0.0.1");
    // Nothing is stored locally yet, so there is no version, and without a manifest the asset's
    // package cannot be found.
    EXPECT_EQ(Open(PlayMode::HostPlayMode), "");
    EXPECT_EQ(assets->GetPackageName("Sign"), "");
    Update();
    EXPECT_THAT(server.TakeBundleRequests(),
                testing::UnorderedElementsAre(first.bundles[1].FileName(), first.bundles[2].FileName()));
    EXPECT_EQ(TextOnSign(), "hello");

    content.Write({{"texts/Greeting.txt", "good day"}});
    const auto second = content.Publish("1.0.0.2");
    Update();
    EXPECT_THAT(server.TakeBundleRequests(), ElementsAre(second.bundles[1].FileName()));
    EXPECT_EQ(TextOnSign(), "good day");

    // The other mode finds the version and the bundles stored before. Just extra is still missing,
    // hence a count of 1, and no bundle is requested.
    EXPECT_EQ(Open(PlayMode::WebPlayMode), "1.0.0.2");
    EXPECT_EQ(assets->LoadAssetSync<TextAsset>("Greeting.txt")->AssetObject()->Text(), "good day");
    EXPECT_EQ(assets->DownloadPackage(Name)->TotalDownloadCount(), 1);
    EXPECT_THAT(server.TakeBundleRequests(), IsEmpty());
}

TEST_F(BundleAssetHelperTest, BuiltInFilesAreNotDownloaded) {
    content.options.builtinTags = {"base"};
    const auto manifest = content.BuildIn("1.0.0.1");
    Start(PlayMode::HostPlayMode);
    EXPECT_EQ(Succeed(assets->InitPackage(Name))->PackageVersion(), "1.0.0.1");
    EXPECT_EQ(TextOnSign(), "hello");

    // Without tags the whole package is asked for; ui and texts are built in, so extra is what
    // remains.
    const auto download = assets->DownloadPackage(Name);
    download->BeginDownload();
    Succeed(download);
    EXPECT_THAT(server.TakeBundleRequests(), ElementsAre(manifest.bundles[0].FileName()));
}

TEST_F(BundleAssetHelperTest, SimulatesFromTheSourceFolders) {
    Start(PlayMode::EditorSimulateMode);
    Succeed(assets->InitPackage(Name));
    Update();
    EXPECT_EQ(TextOnSign(), "hello");
    EXPECT_EQ(assets->DownloadPackage(Name)->TotalDownloadCount(), 0);
}

TEST_F(BundleAssetHelperTest, TheHostIsTakenWhenAPackageIsInitialised) {
    content.Publish("2");
    Start(PlayMode::HostPlayMode);
    assets->SetHostServerUrl("");
    Succeed(assets->InitPackage(Name));
    // The address has no effect on a package that is already initialised, so the version request
    // fails until InitPackage runs again.
    assets->SetHostServerUrl(server.Url());

    const auto early = assets->UpdatePackageVersion(Name);
    ASSERT_TRUE(engine.RunUntil([&] { return early->IsDone(); }));
    EXPECT_NE(early->Error(), "");

    Succeed(assets->InitPackage(Name));
    EXPECT_EQ(Succeed(assets->UpdatePackageVersion(Name))->PackageVersion(), "2");
}

TEST_F(BundleAssetHelperTest, RefusesUnknownPackagesAndModes) {
    // Start accepts this mode, and the refusal comes from InitPackage.
    Start(static_cast<PlayMode>(4));
    EXPECT_EQ(ErrorOf<Framework::FrameworkException>([&] { assets->DownloadPackage("Other"); }),
              "ResourcePackage Other invalid.");
    EXPECT_THROW(assets->LoadAssetSync<TextAsset>("Other", "Greeting"), Framework::FrameworkException);
    EXPECT_THROW(assets->InitPackage(Name), Framework::FrameworkException);
    EXPECT_NO_THROW(assets->UnloadUnusedAssets(Name));
}

TEST_F(BundleAssetHelperTest, OperationsReportToListenersThoughNobodyHoldsThem) {
    const auto manifest = content.Publish("1");
    Start(PlayMode::HostPlayMode);
    Trace trace;
    assets->InitPackage(Name)->Completed().Add(
        [&](IInitPackageOperation& done) { trace.push_back(done.PackageName()); });
    Succeed(assets->UpdatePackageManifest(Name, "1"));
    {
        const auto download = assets->DownloadPackage({"later"}, Name);
        // Both downloads want the same bundle. The totals stay 1/1, so it is counted once.
        download->Combine(*assets->DownloadPackage({"later"}, Name));
        download->OnStartDownloadFileCallback().Add(
            [&](const std::string& file, std::int64_t) { trace.push_back(file); });
        download->OnDownloadProgressCallback().Add(
            [&](int total, int done, std::int64_t bytes, std::int64_t doneBytes) {
                trace.push_back(Base::Format("{0}/{1} {2}/{3}", done, total, doneBytes, bytes));
            });
        download->OnDownloadOverCallback().Add([&](bool succeeded) { trace.push_back(Base::ToText(succeeded)); });
        download->Completed().Add([&](IPackageDownloaderOperation&) { trace.push_back("completed"); });
        // The handle goes out of scope right after the start, and the callbacks must still arrive.
        download->BeginDownload();
    }
    ASSERT_TRUE(engine.RunUntil([&] { return trace.back() == "completed"; }));
    EXPECT_THAT(trace, ElementsAre(Name, "extra", Base::Format("1/1 {0}/{0}", manifest.bundles[0].fileSize), "True",
                                   "completed"));
}

TEST_F(BundleAssetHelperTest, ARestartAbandonsWhatIsUnderWay) {
    content.Publish("1");
    Start(PlayMode::HostPlayMode);
    Succeed(assets->InitPackage(Name));
    Succeed(assets->UpdatePackageManifest(Name, "1"));
    // Stalls the responses so that the operations are still open at the restart.
    server.SetTamper([](const auto&, auto& response) { response.stallAfter = 1; });
    const auto download = assets->DownloadPackage(Name);
    download->BeginDownload();
    const auto load = assets->LoadAssetAsync(Base::TypeOf<TextAsset>(), "Bonus");
    const std::array tasks{download->Task(), load->Task(), assets->UpdatePackageManifest(Name, "1")->Task()};
    // Waits until a bundle has been requested, so that the transfer has really begun.
    ASSERT_TRUE(engine.RunUntil([&] { return !server.TakeBundleRequests().empty(); }));

    Start(PlayMode::HostPlayMode);
    // The old operations must neither complete nor hinder the new module, which updates the same
    // package while download is still referenced.
    for (const auto& task : tasks) EXPECT_TRUE(task.IsAbandoned());
    EXPECT_FALSE(load->IsValid());
    server.SetTamper({});
    Succeed(assets->InitPackage(Name));
    Update();
    EXPECT_EQ(TextOnSign(), "hello");
    EXPECT_FALSE(download->IsDone());
}

}  // namespace
}  // namespace Tests
