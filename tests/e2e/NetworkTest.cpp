// The real client asks the host for its network's state. Each test runs it in a network of its own, in which only
// loopback is up, with the development server on that loopback.

#include "e2e/ClientRun.h"
#include "support/NetworkNamespace.h"

namespace Tests {
namespace {

using testing::EndsWith;

class NetworkTest : public ClientRun {
protected:
    NetworkTest() { asksHostNetwork = true; }

    void SetUp() override { network.SkipUnlessEntered(); }

    /// Starts the development server over the published CDN, and returns the flags that lead the client to it.
    Words StartServer() {
        development.emplace(
            Words{ProgramPath("ravelund-devserver"), "--root", server.CdnFolder(), "--url-file", folder / "url"},
            folder / "server.log");
        if (!StepUntil([&] { return std::filesystem::exists(folder / "url"); }, [] {})) {
            throw std::runtime_error(development->Output());
        }
        const auto url = Base::ReadTextFile(folder / "url");
        return {"--server-url", url, "--cdn-url", url + "cdn"};
    }

    /// The requests that the development server has logged.
    Words Received() const {
        Words requests;
        const auto logged = development->Output();
        for (const auto line : Base::Split(logged, '\n')) {
            if (line.starts_with("GET ") || line.starts_with("POST ")) requests.emplace_back(line);
        }
        return requests;
    }

    NetworkNamespace network;
    std::optional<Process> development;
};

TEST_F(NetworkTest, WithOnlyLoopbackTheClientSaysThereIsNoNetworkAndSendsNothing) {
    server.Publish("1.0.0.1");
    auto flags = StartServer();
    flags.insert(flags.end(), {"--timeout", DialogSeconds});
    EXPECT_EQ(Install(flags), TimedOut);
    EXPECT_THAT(output, EndsWith(Base::Format("flow: InitFlow; dialog: {0}\n", NoNetwork)));
    EXPECT_THAT(Received(), IsEmpty());
}

TEST_F(NetworkTest, OnceALinkIsUpTheDialogsRetryReachesTheLoginServer) {
    server.Publish("1.0.0.1");
    auto flags = StartServer();
    flags.insert(flags.end(), {"--tap", "ConfirmBtn"});
    const auto display = OpenScreen();
    Process client(Command(flags), folder / "output", display);
    const auto entries = [&] {
        const auto printed = client.Output();
        return std::ranges::count(Base::Split(printed, '\n'), std::string_view("InitFlow"));
    };
    // Consent is given, and the network gate has found no network: the launcher waits for a button.
    ASSERT_TRUE(StepUntil([&] { return entries() == 1; }, [] {}, std::chrono::seconds(80))) << client.Output();

    network.AddUplink();
    EXPECT_THAT(Received(), IsEmpty());
    const auto hasAsked = [&] {
        return std::ranges::any_of(Received(), [](auto& line) { return line.find("preLogin") != std::string::npos; });
    };
    EXPECT_TRUE(StepUntil(hasAsked, [&] { Click(display, 805, 494); }, std::chrono::seconds(60)));
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    EXPECT_GE(entries(), 2) << "the gate was passed by its retry";
}

}  // namespace
}  // namespace Tests
