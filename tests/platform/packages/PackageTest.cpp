/*
 * Runs a package against a real HTTP server and cache folder, and checks which manifest and bundle
 * files it accepts, keeps, fetches again or deletes. A typical test updates to a version,
 * downloads, damages or replaces something, and then restarts or loads. What comes next is judged
 * by the error text, the version in force, the count of missing bundles and the bundle requests
 * that the server saw.
 */
#include "platform/packages/Package.h"

#include "PackageFixture.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;
using namespace Platform::Packages;
using Response = HttpServer::Response;

class PackageTest : public PackageFixture {
protected:
    // The error is read at once, without running the engine, so this shows what a load gives when
    // it cannot wait for a download.
    std::string LoadNow(const std::string& location) { return package->LoadAsset(location, nullptr)->Error(); }
    std::string LoadLater(const std::string& location) { return Await(package->LoadAssetAsync(location, nullptr)); }

    void Answer(const Base::Bytes& file) {
        // The file is captured by value because the server keeps the function after this call has
        // returned. It replaces the answer to every request until the next SetTamper.
        server.SetTamper([file](const auto&, Response& response) { response = {.body = {file.begin(), file.end()}}; });
    }
};

TEST_F(PackageTest, ARefusedManifestLeavesTheLastGoodOneInForce) {
    ASSERT_EQ(UpdateTo("1"), "");
    auto next = manifest;
    next.version = "2";
    auto foreign = next;
    foreign.packageName = "Other";
    auto altered = next.Sign(content.key);
    altered[40] ^= 1;
    // The first four fail on the signature: a flipped bit, no signature, an empty file and a
    // stranger's key. The last two are properly signed, so they show that the package name and the
    // version are compared as well.
    const std::vector<std::pair<Base::Bytes, std::string>> cases{
        {altered, "signature"},
        {next.Write(), "signature"},
        {{}, "signature"},
        {next.Sign(Platform::Crypto::PrivateKey::Generate()), "signature"},
        {foreign.Sign(content.key), "for the package 'Other'"},
        {manifest.Sign(content.key), "for version 1, not 2"},
    };
    for (const auto& [file, error] : cases) {
        Answer(file);
        EXPECT_THAT(UpdateTo("2"), HasSubstr(error));
        EXPECT_EQ(package->Version(), "1");
    }
    // This file is good in every way, so the missing public key is the only reason left to refuse
    // it.
    Answer(next.Sign(content.key));
    const auto settings = CurrentSettings();
    Configure({});
    EXPECT_THAT(UpdateTo("2"), HasSubstr("No public key"));
    Configure(settings);

    // None of the refused files may have been saved either, so a new start still finds version 1.
    Restart();
    EXPECT_EQ(package->Version(), "1");
}

TEST_F(PackageTest, AVersionFromTheServerMustBeAPlainName) {
    Answer(Base::ToBytes(" 1.0.3.12\r\n"));
    const auto request = package->RequestVersion(true, Patience);
    EXPECT_EQ(Await(request), "");
    EXPECT_EQ(request->PackageVersion(), "1.0.3.12");

    // Each bad version is tried both ways: as the server's answer and as an argument of the
    // update.
    for (const std::string& version : Trace{"", "..", "1/../../x", "1?x", "<html>", std::string(5000, '1')}) {
        Answer(Base::ToBytes(version));
        EXPECT_NE(Await(package->RequestVersion(false, Patience)), "") << version;
        EXPECT_THAT(UpdateTo(version), HasSubstr("A version has"));
    }
}

TEST_F(PackageTest, TheFallbackAddressStandsInForTheMainOne) {
    const HttpServer spare([&](HttpServer::Request request) {
        // Main addresses get an error 500, so success can only come from the fallback ones.
        if (!request.path.starts_with("/spare/")) return Response{.status = 500};
        // The files lie directly in the server folder, so the "/spare/" part has to go before the
        // lookup.
        request.path = fs::path(request.path).filename();
        return HttpServer::ServeFile(content.ServerFolder(), request);
    });
    package->Initialize({.mode = PackageMode::Host, .remoteFiles = std::make_shared<Remote>(spare.Url())});
    EXPECT_EQ(UpdateTo("1"), "");
    EXPECT_EQ(Download("a"), "");
}

TEST_F(PackageTest, ASavedManifestIsCheckedAtEachStartAndEndsWithItsClientBuild) {
    content.BuildIn("1");
    content.Publish("2");
    Restart();
    ASSERT_EQ(UpdateTo("2"), "");
    // With all cached files damaged, the saved manifest of version 2 cannot be used, and the start
    // falls back to the built-in version 1 without an error.
    for (const auto& file : fs::directory_iterator(CacheFolder())) Damage(file);
    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(package->Version(), "1");

    ASSERT_EQ(UpdateTo("2"), "");
    Restart();
    EXPECT_EQ(package->Version(), "2");
    // The saved version 2 outlived a restart of the same client build, but it gives way once the
    // build brings another built-in manifest.
    content.BuildIn("3");
    Restart();
    EXPECT_EQ(package->Version(), "3");

    Damage(content.ContentFolder() / "bundle/Ravelund/builtin.manifest");
    EXPECT_THAT(Restart(PackageMode::Offline), HasSubstr("signature"));
}

TEST_F(PackageTest, AStartDeletesTheFilesOfEarlierVersions) {
    ASSERT_EQ(UpdateTo("1") + Download("all"), "");
    content.Write({{"a/A.txt", "new"}});
    content.Publish("2");
    ASSERT_EQ(UpdateTo("2") + Download("all"), "");

    Restart();
    // The manifest member still describes version 1, so FileOf(0) names the old file of bundle
    // "a". The count of 0 below shows that the files in use were kept.
    EXPECT_FALSE(fs::exists(CacheFolder() / FileOf(0)));
    EXPECT_EQ(MissingCount(), 0);
}

TEST_F(PackageTest, ADamagedFileIsFoundWhenLoadedAndThenCountsAsMissing) {
    ASSERT_EQ(UpdateTo("1") + Download("all"), "");
    Damage(CacheFolder() / FileOf(0));
    Damage(CacheFolder() / FileOf(1));
    Restart();
    // Damage keeps the size, and a start does not notice the change. It comes to light when the
    // bundle is loaded.
    EXPECT_EQ(MissingCount(), 0);

    EXPECT_THAT(LoadNow("A"), HasSubstr("bundle 'a'"));
    // Only "a" has been loaded so far, so the damage to "b" is not yet known and the count is 1,
    // not 2.
    EXPECT_EQ(MissingCount(), 1);
    EXPECT_THAT(LoadNow("A"), HasSubstr("not been downloaded"));

    // Empties the record of the first downloads, so that only the repeated ones are compared
    // below.
    server.TakeBundleRequests();
    // "A" is already known to be missing, while the damage to "B" is found during this very load.
    // Both end in a new download.
    EXPECT_EQ(LoadLater("A") + LoadLater("B"), "");
    EXPECT_THAT(server.TakeBundleRequests(), ElementsAre(FileOf(0), FileOf(1)));
}

TEST_F(PackageTest, ADamagedBuiltInFileIsDownloadedInstead) {
    content.BuildIn("1");
    Damage(content.ContentFolder() / "bundle/Ravelund" / FileOf(0));
    // Offline there is nowhere to fetch a replacement from, so the damage is an error. In the host
    // mode the same load succeeds.
    Restart(PackageMode::Offline);
    EXPECT_THAT(LoadLater("A"), HasSubstr("bundle 'a'"));
    Restart();
    EXPECT_EQ(LoadLater("A"), "");
}

TEST_F(PackageTest, DataThatPassesItsCrcMustStillMatchTheSignedDigest) {
    // The digest is changed before signing, so the manifest itself is valid and only the bundle's
    // data disagrees with it.
    manifest.bundles[0].dataDigest[0] ^= 1;
    Answer(manifest.Sign(content.key));
    ASSERT_EQ(UpdateTo("1"), "");
    // Ends the tampering, which would otherwise answer the bundle request with the manifest too.
    server.SetTamper({});

    EXPECT_THAT(LoadLater("A"), HasSubstr("does not match the manifest"));
    EXPECT_THAT(LoadNow("A"), HasSubstr("does not match the manifest"));
    // The file is the one that was signed, so fetching it again would not help.
    EXPECT_THAT(server.TakeBundleRequests(), ElementsAre(FileOf(0)));
}

TEST_F(PackageTest, ABundleIsReadOnceUntilItIsUnloaded) {
    ASSERT_EQ(UpdateTo("1") + LoadLater("A"), "");
    fs::remove(CacheFolder() / FileOf(0));
    // The file is gone, so this load can only be served from memory. After the unload the file is
    // needed again and its absence shows.
    EXPECT_EQ(LoadNow("A"), "");
    package->UnloadUnusedAssets();
    EXPECT_THAT(LoadNow("A"), HasSubstr("not been downloaded"));
}

TEST_F(PackageTest, AnExactNameWinsAndAnUnclearOneIsRefused) {
    content.Write({{"a/Logic.dll", ""},
                   {"a/Logic.txt", ""},
                   {"b/A.txt", ""},
                   {"a/Egg.template", R"({"x": "asset:Hen"})"},
                   {"b/Hen.template", R"({"x": "asset:Egg"})"}});
    content.BuildIn("2");
    Restart(PackageMode::Offline);

    // A full file name, a path without its extension, a full path and a short name that fits one
    // asset are all clear enough.
    for (const auto* location : {"Logic.dll", "a/A", "b/A.txt", "B"}) EXPECT_EQ(LoadNow(location), "");
    // "Logic" fits both Logic.dll and Logic.txt, and "A.txt" lies in both "a" and "b".
    for (const auto* location : {"Logic", "A.txt"}) {
        EXPECT_FALSE(package->Contains(location));
        EXPECT_THAT(LoadNow(location), HasSubstr("Several assets"));
    }
    // Egg refers to Hen and Hen back to Egg, so loading either would go round in a circle.
    EXPECT_THAT(LoadLater("Egg"), HasSubstr("never end"));
}

}  // namespace
}  // namespace Tests
