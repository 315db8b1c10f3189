// 64-byte packages echoed over loopback: a TCP channel beside a plain Asio loop with the same framing and batching.

#include <array>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include "base/MainThread.h"
#include "framework/RegisterTypes.h"
#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "framework/net/INetManager.h"
#include "framework/net/NetEventArgs.h"
#include "framework/net/tcp/TcpConnectOption.h"
#include "support/Bench.h"

namespace {

namespace Asio = boost::asio;
using Tcp = Asio::ip::tcp;
using namespace Framework;
using namespace Framework::Net;

constexpr std::size_t BodySize = 64;
using Body = std::array<std::uint8_t, BodySize>;

// Serves a single connection on a thread of its own and returns the bytes as they come, without
// looking at the frames.
class EchoServer {
public:
    Tcp::endpoint Endpoint() const { return mAcceptor.local_endpoint(); }

private:
    void Serve() {
        auto socket = mAcceptor.accept();
        // Without this, small writes could be held back until earlier ones are acknowledged, and
        // the delay would swamp what is measured.
        socket.set_option(Tcp::no_delay(true));
        Base::Bytes buffer(64 * 1024);
        // Ends at the first error, which includes the client closing its socket. The destructor
        // joins this thread, so the client has to disconnect before the server goes out of scope.
        for (boost::system::error_code error; !error;) {
            const auto size = socket.read_some(Asio::buffer(buffer), error);
            if (!error) Asio::write(socket, Asio::buffer(buffer, size), error);
        }
    }

    Asio::io_context mContext;
    // Port 0 lets the system choose a free port, which Endpoint then tells the client.
    Tcp::acceptor mAcceptor{mContext, {Asio::ip::address_v4::loopback(), 0}};
    // Declared last: the thread uses the acceptor at once, and is joined before the acceptor is
    // destroyed.
    std::jthread mThread{[this] { Serve(); }};
};

struct Package final : IPackage {
    std::uint32_t CSerialId() const override { return 0; }
    std::uint32_t SSerialId() const override { return 0; }
    Base::Any Body() const override { return {}; }
    // Nothing to reset. A package taken from the pool again may keep its former 64 bytes, which
    // does no harm as packages are just counted.
    void Clear() override {}

    ::Body body{};
};

struct Codec final : ISendPreProcesHandler, IEncodeHandler, IDecoderHandler {
    // Ignores the message it is given, which is why the benchmark can send an empty one.
    std::shared_ptr<IPackage> Proces(INetChannel&, const Base::Any&) override {
        return ReferencePool::Acquire<Package>();
    }
    void Encode(IPackage& package, Base::ByteWriter& writer) override {
        writer.WriteBytes(static_cast<Package&>(package).body);
    }
    std::shared_ptr<IPackage> Decode(Base::ByteReader& reader) override {
        auto package = ReferencePool::Acquire<Package>();
        // Takes exactly 64 bytes, the size that Encode wrote.
        std::ranges::copy(reader.ReadBytes(BodySize), package->body.begin());
        return package;
    }
};

// One iteration sends a batch, then waits until fewer than `batchesInFlight` batches are unanswered.
template <class SendBatch, class Wait>
void Echo(benchmark::State& state, const std::int64_t& received, SendBatch sendBatch, Wait wait) {
    // The first argument is the number of packages in a batch, the second the number of batches in
    // flight.
    const auto batchSize = state.range(0);
    const auto batchesInFlight = state.range(1);
    std::int64_t sent = 0;
    Bench::Measure(state, [&] {
        // With 16 and 1, the loop below waits until all is answered. With 64 and 16, it goes on
        // once 15 * 64 = 960 packages or fewer are open. The count of received packages is a
        // reference that the wait step moves on.
        sendBatch(batchSize);
        sent += batchSize;
        while (sent - received > (batchesInFlight - 1) * batchSize) wait();
    });
    state.SetItemsProcessed(state.iterations() * batchSize);
}

void Channel(benchmark::State& state) {
    const EchoServer server;
    const auto events = FrameworkManager::CreateManager<Event::IEventManager>();
    const auto channel = FrameworkManager::CreateManager<INetManager>()->CreateNetChannel("echo", ChannelType::Tcp);
    const auto codec = std::make_shared<Codec>();
    channel->AddSendPreProcesHandler(codec);
    channel->AddEncoderHandler(codec);
    channel->AddDecoderHandler(codec);
    std::int64_t received = 0;
    // Counts by reference into this function, so the managers are shut down at its end, before the
    // counter goes away.
    events->Subscribe(NetChannelReceivePushMsgEventArgs::EventId(), [&](const auto&, auto&) { ++received; });

    // Sleeps until the network thread posts work, for at most a second, then runs it and lets the
    // managers handle it. PlainClient blocks in a similar way in Wait.
    const auto frame = [] {
        Base::MainThread::WaitForWork(std::chrono::seconds(1));
        Base::MainThread::Drain();
        FrameworkManager::Update(0, 0);
    };
    channel->Connect(TcpConnectOption("127.0.0.1", server.Endpoint().port(), ProtocolType::Tcp));
    bool isConnected = false;
    events->Subscribe(NetChannelConnectedEventArgs::EventId(), [&](const auto&, auto&) { isConnected = true; });
    while (!isConnected) frame();
    const auto sendBatch = [&](std::int64_t count) {
        while (count-- > 0) channel->Send({});
        // One Update for the whole batch, beside the single write that PlainClient makes.
        FrameworkManager::Update(0, 0);
    };
    Echo(state, received, sendBatch, frame);
    FrameworkManager::Shutdown();
}

class PlainClient {
public:
    explicit PlainClient(const Tcp::endpoint& server) {
        mSocket.connect(server);
        mSocket.set_option(Tcp::no_delay(true));
        // Starts the first read. Its handler runs inside Wait, and starts the next read itself.
        Read();
    }

    void SendBatch(std::int64_t count) {
        mBatch.clear();
        while (count-- > 0) {
            // The length goes first, in two bytes with the high one leading: 0 and 64. A frame is
            // thus 66 bytes, and a batch of 16 is 1,056.
            mBatch.insert(mBatch.end(), {0, BodySize});
            mBatch.insert(mBatch.end(), mBody.begin(), mBody.end());
        }
        Asio::write(mSocket, Asio::buffer(mBatch));
    }
    // Blocks until one handler has run, so one call may account for many packages or for none.
    void Wait() { mContext.run_one(); }

    std::int64_t received = 0;

private:
    void Read() {
        // Reads in behind the mFilled bytes left over from the last read, up to the end of the
        // buffer.
        mSocket.async_read_some(Asio::buffer(mBuffer) + mFilled, [this](auto error, std::size_t size) {
            if (error) return;
            Base::ByteSpan unread(mBuffer.data(), mFilled + size);
            // The size is checked first, as Length needs two bytes and the subtraction would wrap
            // below that. Of 150 bytes, two frames take 132 and 18 remain.
            for (; unread.size() >= 2 && unread.size() - 2 >= Length(unread); ++received) {
                std::ranges::copy(unread.subspan(2, BodySize), mBody.begin());
                unread = unread.subspan(2 + Length(unread));
            }
            // Moves the incomplete frame to the front, so the next read completes it.
            std::ranges::copy(unread, mBuffer.begin());
            mFilled = unread.size();
            Read();
        });
    }
    // The bytes 1 and 2 give 258.
    static std::size_t Length(Base::ByteSpan frame) { return frame[0] << 8 | frame[1]; }

    Asio::io_context mContext{1};
    Tcp::socket mSocket{mContext};
    Body mBody{};
    Base::Bytes mBatch;
    Base::Bytes mBuffer = Base::Bytes(64 * 1024);
    std::size_t mFilled = 0;
};

void PlainAsio(benchmark::State& state) {
    const EchoServer server;
    // Declared after the server, so it is destroyed first and closes the socket that the server's
    // thread is reading.
    PlainClient client(server.Endpoint());
    Echo(state, client.received, [&](std::int64_t count) { client.SendBatch(count); }, [&] { client.Wait(); });
}

// Real time, because most of a round trip is spent on other threads or waiting, which the
// processor time of this one leaves out.
BENCHMARK(Channel)->Args({16, 1})->Args({64, 16})->UseRealTime();
BENCHMARK(PlainAsio)->Args({16, 1})->Args({64, 16})->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    RegisterTypes();
    // The time that 70 percent of the peer's throughput takes, about 1.43 times the peer's.
    constexpr double Goal = 1 / 0.7;
    return Bench::Run(
        argc, argv,
        {{"TCP echo, one batch of 16 at a time, time against Asio", "Channel/16/1", "PlainAsio/16/1", "", Goal},
         {"TCP echo, 16 batches of 64 in flight, time against Asio", "Channel/64/16", "PlainAsio/64/16", "", Goal}});
}
