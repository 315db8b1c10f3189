/*
 * Tests the TCP channel against a plain socket that plays the server. The test thread does both
 * sides in turn: the channel sends and delivers when a frame is ticked, while TcpPeer reads,
 * writes, closes or resets its end directly. Frames built by hand are compared with the bytes that
 * arrive, and the event trace shows what the channel made of the peer's behaviour. The later tests
 * cover resending after a lost connection and listeners that destroy the channel they are called
 * from.
 */
#include <thread>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include "framework/net/ChannelFixture.h"
#include "framework/net/tcp/TcpConnectOption.h"

namespace Tests {
namespace {

using namespace Framework;
using namespace Framework::Net;
using namespace std::string_literals;

// The server's end, one connection at a time.
class TcpPeer {
public:
    TcpPeer() {
        // No port is given, so the system picks a free one, which getsockname reads back below.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(mListener, reinterpret_cast<sockaddr*>(&address), size), 0);
        // From here on the system completes connections by itself, so a client can connect before
        // Accept is called.
        listen(mListener, 4);
        getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size);
        mPort = ntohs(address.sin_port);
    }
    ~TcpPeer() {
        Close();
        close(mListener);
    }

    TcpConnectOption Option() const { return {"127.0.0.1", mPort, ProtocolType::Tcp}; }

    void Accept() {
        Close();
        mConnection = accept(mListener, nullptr, nullptr);
        const int on = 1;
        const timeval patience{.tv_sec = 30};
        // Sends small writes at once instead of gathering them, which the byte-by-byte test needs.
        setsockopt(mConnection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Lets a read for bytes that never come end after 30 seconds instead of hanging the test.
        setsockopt(mConnection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    // Writing to a closed connection gives an error here, not a signal that ends the process.
    void Write(std::string_view bytes) const { send(mConnection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    std::string Read(std::size_t count) const {
        std::string bytes(count, '\0');
        // Waits for the full count, but returns what there is if the connection ends or the time
        // runs out. An error of -1 becomes an empty string.
        bytes.resize(std::max<ssize_t>(0, recv(mConnection, bytes.data(), count, MSG_WAITALL)));
        return bytes;
    }
    void Close() {
        if (mConnection >= 0) close(std::exchange(mConnection, -1));
    }
    void Reset() {
        // The linger time stays zero, which makes close send a reset instead of an orderly end.
        const linger abort{.l_onoff = 1};
        setsockopt(mConnection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        Close();
    }

private:
    int mListener = socket(AF_INET, SOCK_STREAM, 0);
    int mConnection = -1;
    int mPort = 0;
};

// Builds a frame as the channel sends it: a two-byte length, high byte first, then the serial and
// the text. The length counts the serial but not itself, so "east" gives 4 + 4 = 8. The text may
// have at most 65531 bytes, or the length would wrap.
std::string Frame(std::uint32_t serial, const std::string& text) {
    Base::ByteWriter writer;
    writer.Write<std::uint16_t>(static_cast<std::uint16_t>(4 + text.size()), std::endian::big);
    writer.Write<std::uint32_t>(serial);
    writer.WriteText(text);
    return std::string(Base::AsText(writer.Data()));
}

class TcpChannelTest : public ChannelFixture {
protected:
    TcpChannelTest() : ChannelFixture(ChannelType::Tcp) {}

    // Takes the whole trace, so events of an earlier connection must have been collected before.
    void Connect() {
        channel->Connect(peer.Option());
        peer.Accept();
        EXPECT_THAT(Await(1), ElementsAre("connected "));
    }

    void ExpectSent(const std::string& bytes) {
        // Packages leave the channel when a frame runs. Only the expected number of bytes is read;
        // a surplus would turn up in the next read.
        FrameworkScope::Tick();
        EXPECT_EQ(peer.Read(bytes.size()), bytes);
    }

    // Destroyed before the fixture's destructor runs, so its sockets are closed by the time the
    // channel is destroyed.
    TcpPeer peer;
};

TEST_F(TcpChannelTest, TheModuleKeepsOneChannelForEachName) {
    // The name decides: the existing channel is returned although another type is asked for.
    EXPECT_EQ(net->CreateNetChannel("game", ChannelType::WebSocket), channel);
    EXPECT_EQ(net->CreateNetChannel("", ChannelType::Tcp), nullptr);
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Error: NetChannel name is invalid."));
    EXPECT_EQ(ErrorOf([&] { net->CreateNetChannel("odd", static_cast<ChannelType>(7)); }), "Channel Type is invalid.");
    EXPECT_THAT(net->GetAllChannels(), ElementsAre(channel));
    EXPECT_TRUE(net->DestroyNetChannel(channel));
    EXPECT_FALSE(net->DestroyNetChannel("game"));
    EXPECT_EQ(ErrorOf([&] { channel->Connect(peer.Option()); }), "Channel is destroyed.");
}

TEST_F(TcpChannelTest, MisuseIsRefusedAndAFailedAttemptIsAnEvent) {
    EXPECT_EQ(ErrorOf([&] { channel->ReConnect(); }), "TcpConnectOption is invalid.");
    // Only numeric addresses are accepted, and 65536 is one more than the highest port.
    EXPECT_THROW(channel->Connect(TcpConnectOption("localhost", 1, ProtocolType::Tcp)), std::invalid_argument);
    EXPECT_THROW(channel->Connect(TcpConnectOption("::1", 65536, ProtocolType::Tcp)), std::out_of_range);
    EXPECT_EQ(channel->SendWithHandle(Make(1, "early")), nullptr);
    // The channel refused the package, so it stays outside the pool and the fixture has to expect
    // it.
    ++unsentPackages;
    channel->Close();

    channel->Connect(TcpConnectOption("127.0.0.1", 1, ProtocolType::Tcp));
    // The first attempt is still under way, so this gives a warning and no second event.
    channel->ReConnect();
    EXPECT_THAT(Await(1), ElementsAre("connected Connection refused"));
    Connect();
    channel->ReConnect();
    EXPECT_THAT(framework.TakeLog(),
                ElementsAre("Error: Please connect first.", "Warning: Socket is connection!",
                            "Error: Connect failured error msg = Connection refused", "Warning: Socket is connected!"));
}

TEST_F(TcpChannelTest, FramesGoOutBackToBackWithoutOneThatIsTooLong) {
    Connect();
    channel->SetLoginStatus(LoginStatus::OnLine);
    // The length field holds at most 65535, and the serial takes 4 of that; one more character
    // makes 65536.
    const std::string longest(65535 - 4, 'y');
    channel->Send(Make(1, std::string(296, 'x')));
    const auto tooLong = channel->SendWithHandle(Make(2, longest + "y"));
    channel->Send(Make(3, longest));
    // 296 + 4 is 300, or 0x012C, which shows the order of the length bytes.
    const auto frames = "\x01\x2C\x01\0\0\0"s + std::string(296, 'x') + Frame(3, longest);
    ExpectSent(frames);
    EXPECT_THAT(tooLong->Error(), HasSubstr("65536 bytes"));

    // Coming back online sends again what was never acknowledged. The package that was too long is
    // not among it.
    channel->SetLoginStatus(LoginStatus::Offline);
    channel->SetLoginStatus(LoginStatus::OnLine);
    ExpectSent(frames);
    EXPECT_EQ(framework.TakeLog().size(), 1u);
}

TEST_F(TcpChannelTest, ClosingDropsThePackagesOfThisFrameOnly) {
    Connect();
    channel->Send(Make(1, "goodbye"));
    FrameworkScope::Tick();
    // Still queued when the channel closes in the same frame, so it is never sent. The read below
    // ends early with the first package alone.
    channel->Send(Make(2, "too late"));
    channel->Close();
    EXPECT_EQ(peer.Read(100), Frame(1, "goodbye"));
    EXPECT_THAT(Await(1), ElementsAre("closed 'game' "));
}

TEST_F(TcpChannelTest, FramesMaySplitAtAnyByte) {
    Connect();
    // Between the two packages stands a frame of length zero, which must not upset the one behind
    // it.
    for (const char byte : Frame(1, "east") + "\0\0"s + Frame(2, "south")) {
        peer.Write({&byte, 1});
        // Waits until the byte has come in, so that each one, even half a length field, is handled
        // by itself.
        ASSERT_TRUE(Base::MainThread::WaitForWork(std::chrono::seconds(30)));
        FrameworkScope::Tick();
    }
    EXPECT_THAT(trace, ElementsAre("1 east", "0 ", "2 south"));
}

TEST_F(TcpChannelTest, AFloodWhileNoFrameRunsArrivesWholeAfterwards) {
    Connect();
    constexpr std::uint32_t Count = 200;
    const std::string text(60000, 'z');
    const std::jthread flood([&] {
        for (std::uint32_t serial = 1; serial <= Count; ++serial) peer.Write(Frame(serial, text));
    });
    // No frame runs while the peer writes about 12 MB, so nothing is delivered in the meantime.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // A plain comparison keeps 60000 characters out of the failure message.
    EXPECT_TRUE(Await(Count).back() == "200 " + text);
}

TEST_F(TcpChannelTest, APeerThatDoesNotReadHoldsUpNoFrameAndLaterGetsAllInOrder) {
    Connect();
    const std::string text(60000, 'z');
    std::string expected;
    const auto sendFrames = [&](std::uint32_t first, std::uint32_t end) {
        for (auto serial = first; serial < end; ++serial) {
            channel->Send(Make(serial, text));
            expected += Frame(serial, text);
            FrameworkScope::Tick();
        }
    };
    // Nobody reads yet: these 200 frames have to wait without blocking a tick.
    sendFrames(0, 200);
    std::string received;
    // All frames have the same size, since the serial takes four bytes whatever its value.
    std::jthread reader([&] { received = peer.Read(400 * Frame(0, text).size()); });
    sendFrames(200, 400);
    reader.join();
    EXPECT_TRUE(received == expected);
}

TEST_F(TcpChannelTest, EveryEndGivesOneClosedEventBehindThePackagesThatCameBefore) {
    // The three ends are an orderly close, a reset in the middle of a frame that announces 9
    // bytes, and a frame of 1 byte that is too short for a serial. The last error text is taken
    // from the same failing read, and the good frame behind it is not delivered.
    const std::pair<Base::Action, std::string> cases[] = {
        {[&] { peer.Close(); }, "received no data..."},
        {[&] { peer.Write("\0\x09half"s), peer.Reset(); }, "Connection reset by peer"},
        {[&] { peer.Write("\0\x01?"s + Frame(2, "lost")); },
         ErrorOf([] { Base::ByteReader(Base::AsBytes("?")).Read<std::uint32_t>(); })},
    };
    for (const auto& [end, error] : cases) {
        Connect();
        peer.Write(Frame(1, "last"));
        end();
        EXPECT_THAT(Await(2), ElementsAre("1 last", "closed 'game' " + error));
    }
    Connect();
    // Takes the codec's place, so the next package can not be encoded and the channel closes with
    // that error.
    channel->AddEncoderHandler(nullptr);
    channel->Send(Make(1, "unsendable"));
    EXPECT_THAT(Await(1), ElementsAre("closed 'game' EncodeHandler is invalid."));
}

// The answer to 6 also acknowledges 5, although 7 was sent before them. The answer to 7 is refused
// and does not count. After the reconnect 7 and 8 are therefore sent again, while 9 is not,
// because it was sent before login.
TEST_F(TcpChannelTest, ACutConnectionLosesNothingThatWasUnacknowledged) {
    Connect();
    channel->Send(Make(9, "before login"));
    channel->SetLoginStatus(LoginStatus::OnLine);
    const auto seventh = channel->SendWithHandle(Make(7, "g"));
    channel->Send(Make(5, "e"));
    const auto sixth = channel->SendWithHandle(Make(6, "f"));
    ExpectSent(Frame(9, "before login") + Frame(7, "g") + Frame(5, "e") + Frame(6, "f"));
    // The last piece stops in the middle of the serial. It must not be joined to what the next
    // connection receives.
    peer.Write(Frame(7, "refused") + Frame(6, "answer") + Frame(7, "cut").substr(0, 4));
    EXPECT_THAT(Await(1), ElementsAre("6 answer"));
    EXPECT_EQ(sixth->Response(), "answer");

    peer.Reset();
    // The peer has already gone, but the package is kept and goes out after the reconnect.
    channel->Send(Make(8, "into the void"));
    EXPECT_THAT(Await(1), ElementsAre(HasSubstr("closed 'game' ")));
    channel->ReConnect();
    peer.Accept();
    EXPECT_THAT(Await(1), ElementsAre("reconnected "));
    channel->SetLoginStatus(LoginStatus::OnLine);
    // Being set online a second time must not send the kept packages twice.
    channel->SetLoginStatus(LoginStatus::OnLine);
    channel->Send(Make(10, "new"));
    ExpectSent(Frame(7, "g") + Frame(8, "into the void") + Frame(10, "new"));
    peer.Write(Frame(7, "at last"));
    Await(1);
    EXPECT_EQ(seventh->Response(), "at last");
}

// The answer to 2 completes the login handle, whose listener queues 1 to be sent again. The same
// answer also acknowledges 1, which must still go out unharmed.
TEST_F(TcpChannelTest, APackageAcknowledgedWhileItWaitsGoesOutWhole) {
    Connect();
    channel->SetLoginStatus(LoginStatus::OnLine);
    channel->Send(Make(1, "kept"));
    channel->SetLoginStatus(LoginStatus::Offline);
    channel->SendWithHandle(Make(2, "login"))->Completed().Add([&](INetHandle&) {
        channel->SetLoginStatus(LoginStatus::OnLine);
    });
    ExpectSent(Frame(1, "kept") + Frame(2, "login"));
    peer.Write(Frame(2, "welcome"));
    Await(1);
    ExpectSent(Frame(1, "kept"));
}

TEST_F(TcpChannelTest, AHandleReleasedEarlyIsNotCompletedInItsNextUse) {
    Connect();
    const auto first = channel->SendWithHandle(Make(1, "a"));
    // A serial that is still waiting for its answer keeps its handle.
    EXPECT_EQ(channel->SendWithHandle(Make(1, "b")), first);
    first->Release();
    const auto second = channel->SendWithHandle(Make(2, "c"));
    ASSERT_EQ(second, first);
    ExpectSent(Frame(1, "a") + Frame(1, "b") + Frame(2, "c"));
    // Answers serial 1, whose handle now belongs to serial 2 and must stay open.
    peer.Write(Frame(1, "late"));
    Await(1);
    EXPECT_FALSE(second->IsDone());
}

TEST_F(TcpChannelTest, AnEncoderMayDestroyItsChannelAndStillReadItsPackage) {
    struct Destroyer final : IEncodeHandler {
        void Encode(IPackage& package, Base::ByteWriter&) override {
            destroy();
            // The channel is gone by now, but the package must not be cleared before Encode
            // returns. The second package never gets here, or its body would not match.
            EXPECT_EQ(package.Body(), expected);
        }
        Base::Action destroy;
        Base::Any expected = "first";
    };
    auto encoder = std::make_shared<Destroyer>();
    encoder->destroy = [&] { net->DestroyNetChannel(std::exchange(channel, nullptr)); };
    // The channel holds the only lasting reference to the encoder, so this shows whether it lets
    // go of it.
    const std::weak_ptr watched = encoder;
    channel->AddEncoderHandler(std::move(encoder));
    Connect();
    channel->Send(Make(1, "first"));
    channel->Send(Make(2, "second"));
    // The destroyed channel has lost its name by the time the event is traced.
    EXPECT_THAT(Await(1), ElementsAre("closed '' "));
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(peer.Read(1), "");
}

// After Close the packages already received are still delivered, ahead of a single closed event.
// After destruction the rest are dropped, which also keeps this listener from using the channel it
// has just set to null.
TEST_F(TcpChannelTest, AListenerMayCloseOrDestroyTheChannel) {
    On<NetChannelReceivePushMsgEventArgs>([&](auto& e) {
        if (e.Package->Body() == "close") channel->Close();
        if (e.Package->Body() == "destroy") net->DestroyNetChannel(std::exchange(channel, nullptr));
    });
    Connect();
    peer.Write(Frame(1, "close") + Frame(2, "close"));
    EXPECT_THAT(Await(3), ElementsAre("1 close", "2 close", "closed 'game' "));

    Connect();
    const auto pending = channel->SendWithHandle(Make(9, "never answered"));
    peer.Write(Frame(1, "close") + Frame(2, "destroy") + Frame(3, "dropped"));
    EXPECT_THAT(Await(3), ElementsAre("1 close", "2 destroy", "closed '' "));
    // Destroying the channel completes the handles still waiting for an answer, with an error.
    EXPECT_EQ(pending->Error(), "Channel is destroyed.");
}

}  // namespace
}  // namespace Tests
