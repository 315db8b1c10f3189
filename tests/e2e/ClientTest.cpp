/*
 * Runs the real client as a separate process against a local server and judges it by its exit
 * code, its printed output and the requests the server counted. Most tests publish content,
 * install once to give consent, then run again over the same data folder, so a later run depends
 * on what earlier ones stored. Faults are put into the server's answers or into the stored files
 * between runs.
 */
#include <atomic>

#include "e2e/ClientRun.h"

namespace Tests {
namespace {

using testing::EndsWith;
using testing::Not;
using ClientTest = ClientRun;

TEST_F(ClientTest, InstallsThenStartsWithoutDownloadingThenUpdatesWhatChanged) {
    server.Publish("1.0.0.1", {{"texts/label.txt", "east"}});
    ASSERT_EQ(Install(), 0) << output;
    EXPECT_THAT(output, HasSubstr("probe 1: east"));
    EXPECT_EQ(CachedVersion(), "1.0.0.1");
    // The second run must leave this count unchanged, which shows that it asked the CDN for
    // nothing at all.
    const int installed = server.Count("/cdn/");

    ASSERT_EQ(Run(), 0) << output;
    EXPECT_EQ(server.Count("/cdn/"), installed);

    server.Publish("1.0.0.2", {{"texts/label.txt", "south"}});
    ASSERT_EQ(Run(), 0) << output;
    EXPECT_THAT(output, HasSubstr("probe 1: south"));
    EXPECT_EQ(server.Count("/cdn/release/and/v1.0.0.2/"), 3) << "the version, the manifest and one bundle";
}

TEST_F(ClientTest, TheSampleRunsFromTheDevelopmentServerAndItsTokenStaysSecret) {
    server.Publish("1.0.0.1", {}, RAVELUND_SAMPLE_FOLDER);
    const Process development(
        {ProgramPath("ravelund-devserver"), "--root", server.CdnFolder(), "--url-file", folder / "url"},
        folder / "server.log");
    // The URL file is the sign that the development server is up, so nothing may read it earlier.
    ASSERT_TRUE(StepUntil([&] { return std::filesystem::exists(folder / "url"); }, [] {}));
    const auto url = Base::ReadTextFile(folder / "url");
    const auto debug = Config(R"({"application": {"debugBuild": true}})");
    ASSERT_EQ(
        Install({"--config", debug, "--server-url", url, "--cdn-url", url + "cdn", "--screenshot", folder / "a.png"}),
        0)
        << output;
    EXPECT_THAT(output, Not(HasSubstr("Exception")));
    EXPECT_THAT(Base::ReadTextFile(folder / "a.png"), testing::StartsWith("\x89PNG"));

    // Without the address flags this run goes to the test's own server, which records request
    // bodies. The run before went to the development server, so the first recorded pre-login
    // belongs to this one.
    ASSERT_EQ(Run({"--config", debug}), 0) << output;
    const auto token = Base::JsonNode::Parse(server.Requests("preLogin").at(0).body)["token"].AsText();
    ASSERT_FALSE(token.empty());
    // The search covers the whole temporary folder: the client's data, its output and the server's
    // log, all with the debug build setting on.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (entry.is_regular_file()) EXPECT_EQ(Base::ReadTextFile(entry).find(token), std::string::npos) << entry;
    }
}

TEST_F(ClientTest, DecliningConsentEndsTheClientBeforeItSaysAWord) {
    server.Publish("1.0.0.1");
    EXPECT_EQ(Run({"--tap", "CancelBtn"}), 0) << output;
    EXPECT_THAT(output, HasSubstr("Tapped CancelBtn.\n"));
    // With no tap the client stays at the consent panel until its time is up, so declining was not
    // stored as an answer.
    EXPECT_EQ(Run({"--timeout", "2"}), TimedOut);
    EXPECT_THAT(output, EndsWith("flow: none (start-up state PrivacyPolicy); dialog: none\n"));
    EXPECT_EQ(server.Count("/"), 0);
}

TEST_F(ClientTest, ASkippedUpdateStaysSkippedUntilItIsRequired) {
    server.Publish("1.0.0.1");
    server.Answer([](auto& data) { data.latestVersion = "1.1.0"; });
    // Install taps ConfirmBtn for consent first, then CancelBtn skips the offered update. The next
    // run has no taps and so passes only if the skip was remembered.
    ASSERT_EQ(Install({"--tap", "CancelBtn"}), 0) << output;
    ASSERT_EQ(Run(), 0) << output;
    EXPECT_THAT(output, HasSubstr("probe 1"));

    server.Answer([](auto& data) { data.minVersion = "1.1.0"; });
    // Confirming does not get past a required update: the client is still at the dialog when the
    // time runs out.
    EXPECT_EQ(Run({"--tap", "ConfirmBtn", "--timeout", DialogSeconds}), TimedOut);
    EXPECT_THAT(output, HasSubstr("flow: CheckAssetsFlow; dialog: 旧バージョンを使用しています。"));
    EXPECT_THAT(output, Not(HasSubstr("probe 1")));
}

TEST_F(ClientTest, OutlastsAServerThatFailsAndRecovers) {
    server.Publish("1.0.0.1");
    // The lambda is not mutable, so its count lives behind a shared pointer. Attempt 1 gets a 503,
    // attempt 2 a web page with a good status, and attempt 3 the real answer, hence three
    // requests.
    server.Break("preLogin", [attempts = std::make_shared<std::atomic<int>>()](const auto&, auto& response) {
        const int attempt = ++*attempts;
        if (attempt == 1) response.status = 503;
        if (attempt == 2) response.body = "<html>Sign in to this network</html>";
    });
    EXPECT_EQ(Install(), 0) << output;
    EXPECT_EQ(server.Count("preLogin"), 3);
}

TEST_F(ClientTest, NeverRunsATamperedBundle) {
    server.Publish("1.0.0.1");
    // Flips one bit in the middle and keeps the length, so a size check alone would not notice.
    server.Break(".bundle", [](const auto&, auto& response) { response.body[response.body.size() / 2] ^= 1; });
    EXPECT_EQ(Install({"--timeout", DialogSeconds}), TimedOut);
    EXPECT_THAT(output, EndsWith(Base::Format("flow: DownloadFilesFlow; dialog: {0}\n", ConnectionError)));
    EXPECT_THAT(output, Not(HasSubstr("probe 1")));
}

TEST_F(ClientTest, ADamagedInstallRepairsItself) {
    server.Publish("1.0.0.1");
    ASSERT_EQ(Install(), 0) << output;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Data())) {
        if (entry.path().extension() != ".bundle") continue;
        auto bytes = Base::ReadFile(entry);
        bytes[bytes.size() / 2] ^= 1;
        Base::WriteFileAtomically(entry, bytes);
    }
    // The tap accepts the repair. Two bundle requests in all are one for the install and one for
    // the repair.
    EXPECT_EQ(Run({"--tap", "ConfirmBtn"}), 0) << output;
    EXPECT_THAT(output, testing::AllOf(HasSubstr("'Ravelund.dll' can not be loaded"), HasSubstr("probe 1")));
    EXPECT_EQ(server.Count(".bundle"), 2);
}

TEST_F(ClientTest, DamageThatOnlyTheFirstScreenFindsIsRepairedToo) {
    server.Publish("1.0.0.1", {}, RAVELUND_SAMPLE_FOLDER);
    ASSERT_EQ(Install(), 0) << output;
    const int installed = server.Count(".bundle");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Data())) {
        // Other files read as empty text, in which the name is not found, so they are skipped.
        auto bytes = entry.path().extension() == ".bundle" ? Base::ReadTextFile(entry) : "";
        const auto at = bytes.find("LanguageBtnLabel");
        if (at == std::string::npos) continue;
        // Changes the case of one letter inside an asset name, so the bundle keeps its size and
        // the fault shows only when that asset is looked up.
        bytes[at] = 'l';
        Base::WriteFileAtomically(entry, Base::AsBytes(bytes));
    }
    EXPECT_EQ(Run({"--tap", "ConfirmBtn"}), 0) << output;
    // Only the damaged bundle is fetched again, not the whole install.
    EXPECT_EQ(server.Count(".bundle"), installed + 1);
}

TEST_F(ClientTest, AnUpdateNeedsAGibibyteOfRoom) {
    server.Publish("1.0.0.1");
    const auto room = [&](std::int64_t bytes) {
        // Doubled braces come out as single ones, so 5 gives {"sdk": {"availableBytes": 5}}.
        return Config(Base::Format(R"({{"sdk": {{"availableBytes": {0}}}}})", bytes));
    };
    // The limit is inclusive: 1073741823 bytes are refused before any CDN request, and 1073741824
    // are enough. Consent was given here, so the second run needs no tap for it.
    EXPECT_EQ(Install({"--config", room((1 << 30) - 1), "--timeout", DialogSeconds}), TimedOut);
    EXPECT_THAT(output, HasSubstr("flow: CheckAssetsFlow; dialog: 端末の容量が不足しています。"));
    EXPECT_EQ(server.Count("/cdn/"), 0);
    EXPECT_EQ(Run({"--config", room(1 << 30)}), 0) << output;
}

TEST_F(ClientTest, RegainingFocusChecksTheVersionsAgain) {
    server.Publish("1.0.0.1", {{"texts/script.txt", "focus"}});
    EXPECT_EQ(Install(), 0) << output;
    // One pre-login is from the start and one from the regained focus. The play logic itself is
    // not started a second time.
    EXPECT_EQ(server.Count("preLogin"), 2);
    EXPECT_THAT(output, Not(HasSubstr("probe 2")));
}

TEST_F(ClientTest, RestartsThroughTheEntryObject) {
    // Starts 1 to 3 each ask for a restart and the fourth reports ready, which makes four probes
    // and four pre-logins.
    server.Publish("1.0.0.1", {{"texts/script.txt", "restart 3"}});
    EXPECT_EQ(Install(), 0) << output;
    EXPECT_THAT(output, testing::AllOf(HasSubstr("probe 4"), Not(HasSubstr("Exception"))));
    EXPECT_EQ(server.Count("preLogin"), 4);
}

TEST_F(ClientTest, BadFlagsAndSettingsExitWithOneLine) {
    // The files are written while this table is built, before any run, so cases may share a file
    // name only with equal content, as language.json does. The last case adds an empty second
    // configuration, which must not undo the first.
    const std::pair<Words, const char*> cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--timeout", "soon"}, "--timeout"},
        {{"--app-version", "one"}, "'one' is not like 1.0.0"},
        {{"--cdn-url", "file:///etc"}, "not an http or https address"},
        {{"--public-key", folder / "missing.pem"}, "missing.pem"},
        {{"--public-key", folder.Write("bad.pem", "key")}, "key"},
        {{"--config", Config(R"({"display": {"fulscreen": true}})")},
         "config.json: 'display': there is no field 'fulscreen'"},
        {{"--cdn-url", "http://"}, "not an http or https address"},
        {{"--config", folder.Write("logs.json", R"({"entry": {"logServerUrl": "ftp://logs"}})")}, "'ftp://logs'"},
        {{"--config", folder.Write("font.json", R"({"font": {"path": "/nowhere/font.ttc"}})")}, "/nowhere/font.ttc"},
        {{"--config", folder.Write("roots.json", R"({"net": {"trustedRoots": "/nowhere/roots.pem"}})")},
         "/nowhere/roots.pem"},
        {{"--config", folder.Write("language.json", R"({"application": {"language": 43}})")}, "from 0 to 42, not 43"},
        {{"--config", folder.Write("language.json", R"({"application": {"language": 43}})"), "--config",
          folder.Write("empty.json", "{}")},
         "from 0 to 42, not 43"},
    };
    for (const auto& [flags, expected] : cases) {
        EXPECT_EQ(Run(flags), 2) << expected;
        EXPECT_THAT(output, HasSubstr(expected));
        // One line break means that the message is all the client printed.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(ClientTest, AClickInARealWindowGivesConsent) {
    server.Publish("1.0.0.1");
    const auto display = OpenScreen();
    Process client(Command({}), folder / "output", display);
    // Clicks are repeated because the moment the panel appears is unknown. A pre-login request
    // follows only after consent, so it proves that a click landed. The wait of 80 seconds ends
    // before the client's own limit of 90.
    EXPECT_TRUE(StepUntil([&] { return server.Count("preLogin") > 0; }, [&] { Click(display, 810, 563); },
                          std::chrono::seconds(80)));
    EXPECT_EQ(client.Wait(), 0) << client.Output();
}

}  // namespace
}  // namespace Tests
