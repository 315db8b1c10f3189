/*
 * Drives a WebSocket channel through connecting, sending, closing and reconnecting against a peer
 * that runs as a separate Python process on the loopback address. Each exchange sends packages
 * whose text can be an order to the peer, then compares the event lines collected by the fixture
 * with the expected ones. A connection attempt that fails yields no event, so those cases read the
 * framework log instead.
 */
#include <csignal>
#include <cstdio>

#include "framework/net/ChannelFixture.h"
#include "framework/net/web_socket/WebSocketConnectOption.h"
#include "platform/net/Settings.h"
#include "support/HttpServer.h"

namespace Tests {
namespace {

using namespace Framework;
using namespace Framework::Net;

class WebSocketPeer {
public:
    explicit WebSocketPeer(const Certificate* certificate = nullptr) : mScheme(certificate ? "wss" : "ws") {
        // With exec the interpreter replaces the shell that popen starts, so it is the direct
        // child that pclose waits for.
        auto command = Base::Format("exec /usr/bin/python3 '{0}'", WEB_SOCKET_PEER);
        if (certificate) command += Base::Format(" '{0}' '{1}'", certificate->File(), certificate->KeyFile());
        mOutput.reset(popen(command.c_str(), "r"));
        // The peer has to print its process id and then its port. The read blocks until both
        // arrive or the output ends, so Url() is usable once the constructor returns. After a
        // throw the destructor does not run, and kill is not called with a process id of 0.
        if (std::fscanf(mOutput.get(), "%d %d", &mProcess, &mPort) != 2) throw std::runtime_error("No peer.");
    }
    // The body runs before mOutput is destroyed. That order matters because pclose waits for the
    // process to end, which a peer still serving would delay.
    ~WebSocketPeer() { kill(mProcess, SIGKILL); }

    std::string Url(const std::string& host = "127.0.0.1") const {
        return Base::Format("{0}://{1}:{2}", mScheme, host, mPort);
    }

private:
    std::string mScheme;
    std::unique_ptr<FILE, decltype(&pclose)> mOutput{nullptr, &pclose};
    int mProcess = 0;
    int mPort = 0;
};

class WebSocketChannelTest : public ChannelFixture {
protected:
    WebSocketChannelTest() : ChannelFixture(ChannelType::WebSocket) {}
    // The network settings do not belong to the fixture object, so roots configured by one test
    // would otherwise carry over into the next.
    ~WebSocketChannelTest() override { Platform::Net::Configure({}); }

    void Connect(const std::string& url) {
        channel->Connect(WebSocketConnectOption(url));
        EXPECT_THAT(Await(1), ElementsAre("connected "));
    }

    // Returns the first log line of an attempt that has to fail. An event ends the wait as well,
    // so an unexpected connection fails the check below; if nothing was logged by then, log.at(0)
    // throws.
    std::string FailureOf(const std::string& url) {
        Trace log;
        channel->Connect(WebSocketConnectOption(url));
        TickUntil([&] { return !(log = framework.TakeLog()).empty() || !trace.empty(); });
        EXPECT_THAT(Await(0), IsEmpty());
        return log.at(0);
    }

    WebSocketPeer peer;
};

TEST_F(WebSocketChannelTest, EachPackageIsOneMessageAndARepeatedSerialIsSentOnce) {
    Connect(peer.Url("localhost") + "/table?seat=2");
    const std::string large(300000, 'x');
    const auto handle = channel->SendWithHandle(Make(1, "path"));
    ASSERT_NE(handle, nullptr);
    // Serial 1 is still pending, so the second package gets the first one's handle back and does
    // not go out. Raising unsentPackages accounts for it in the fixture.
    EXPECT_EQ(channel->SendWithHandle(Make(1, "again")), handle);
    ++unsentPackages;
    channel->Send(Make(2, "text"));
    channel->Send(Make(3, large));
    // Three packages go out but two events come back, because the answer to package 2 ends up as
    // the error checked below. Comparing with == keeps 300000 characters out of a failure message.
    EXPECT_TRUE(Await(2) == Trace({"1 /table?seat=2", "3 " + large}));
    EXPECT_EQ(handle->Response(), "/table?seat=2");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Only support binary.")));
}

TEST_F(WebSocketChannelTest, EveryEndGivesOneClosedEventWithAnErrorUnlessItWasNormal) {
    // A normal close (1000) drops its reason, while 4001 passes its reason on. Code 1011 comes
    // without a reason, so the code itself has to appear in the text. For the last two cases some
    // non-empty error is enough.
    const std::pair<std::string, testing::Matcher<std::string>> cases[] = {
        {"close:1000:bye", "closed 'game' "},
        {"close:4001:kicked", "closed 'game' kicked"},
        {"close:1011:", HasSubstr("1011")},
        {"cut", testing::MatchesRegex("closed 'game' .+")},
        {"garbage", testing::MatchesRegex("closed 'game' .+")},
    };
    for (const auto& [order, event] : cases) {
        Connect(peer.Url());
        channel->Send(Make(1, order));
        EXPECT_THAT(Await(1), ElementsAre(event)) << order;
    }

    Connect(peer.Url());
    channel->Close();
    // No tick has run since Close(), so the socket is still closing and the call leaves a warning
    // instead of a second connection.
    channel->ReConnect();
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Warning: Socket is closing"));
    EXPECT_THAT(Await(1), ElementsAre("closed 'game' "));

    Connect(peer.Url());
    // Destroys the channel from inside the handler of its own message. The exchange empties the
    // fixture's pointer before the destruction starts. Package 2 is still unanswered then, so its
    // handle has to end with an error.
    On<NetChannelReceivePushMsgEventArgs>([&](auto&) { net->DestroyNetChannel(std::exchange(channel, nullptr)); });
    channel->Send(Make(1, "first"));
    const auto pending = channel->SendWithHandle(Make(2, "second"));
    EXPECT_THAT(Await(2), ElementsAre("1 first", "closed '' "));
    EXPECT_EQ(pending->Error(), "Channel is destroyed.");
}

TEST_F(WebSocketChannelTest, LoggingInAfterAnErrorSendsTheUnacknowledgedAgain) {
    Connect(peer.Url());
    // Package 0 goes out before the login and is not repeated later; a second "cut" would end the
    // new connection too.
    channel->Send(Make(0, "cut"));
    channel->SetLoginStatus(LoginStatus::OnLine);
    channel->Send(Make(1, "a"));
    channel->Send(Make(2, "b"));
    EXPECT_THAT(Await(1), ElementsAre(HasSubstr("closed")));
    channel->ReConnect();
    EXPECT_THAT(Await(1), ElementsAre("reconnected "));
    // Reconnecting alone brings just its own event. Packages 1 and 2 go out again, in serial
    // order, after the status is set once more.
    channel->SetLoginStatus(LoginStatus::OnLine);
    EXPECT_THAT(Await(2), ElementsAre("1 a", "2 b"));
}

TEST_F(WebSocketChannelTest, AFailedAttemptIsOnlyLogged) {
    // Answers plain HTTP without switching protocols, so a ws URL to its port gets a reply but no
    // WebSocket.
    const HttpServer web([](const auto&) { return HttpServer::Response(); });
    EXPECT_EQ(ErrorOf([&] { channel->Connect(ConnectOptionBase()); }), "WebSocketConnectOption is invalid.");
    EXPECT_THAT(FailureOf("ws://127.0.0.1:1"), HasSubstr("refused"));
    EXPECT_THAT(FailureOf(Base::Format("ws://127.0.0.1:{0}", web.Port())), HasSubstr("declined"));
    EXPECT_THAT(FailureOf(web.Url()), HasSubstr("not a ws"));
    // A line break in the URL could add a header line to the handshake request, so the URL has to
    // be rejected as a whole.
    EXPECT_THAT(FailureOf(peer.Url() + "/\r\nEvil: 1"), HasSubstr("not a ws"));
}

TEST_F(WebSocketChannelTest, TrustsOnlyTheConfiguredRootsAndTheNamedHost) {
    const Certificate certificate;
    const WebSocketPeer secure(&certificate);
    EXPECT_THAT(FailureOf(secure.Url()), HasSubstr("certificate"));
    Platform::Net::Configure({.trustedRoots = certificate.File()});
    EXPECT_THAT(FailureOf(secure.Url("localhost")), HasSubstr("certificate"));

    Connect(secure.Url());
    const std::string large(100000, 'x');
    channel->Send(Make(1, large));
    EXPECT_TRUE(Await(1) == Trace{"1 " + large});
    channel->Close();
    EXPECT_THAT(Await(1), ElementsAre("closed 'game' "));
}

}  // namespace
}  // namespace Tests
