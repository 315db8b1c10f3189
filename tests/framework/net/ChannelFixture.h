/*
 * Sets up a network channel with a simple codec and records its events as text for the tests to
 * compare. A sent package passes through Proces and Encode, a received one through Decode and
 * PostProcessing, and then arrives as an event while a frame runs. The destructor closes the
 * books: it destroys the channel and counts the packages still out of the pool.
 */
#pragma once

#include "framework/event/IEventManager.h"
#include "framework/net/INetManager.h"
#include "framework/net/NetEventArgs.h"
#include "framework/net/web_socket/WebDefaultPackage.h"
#include "support/FrameworkScope.h"

namespace Tests {

/// A channel named "game", whose packages are a four-byte serial and a text, and a trace of its events. A package that
/// is released twice, or never, fails the test.
class ChannelFixture : public testing::Test {
protected:
    using Package = Framework::Net::WebDefaultPackage;

    struct Codec final : Framework::Net::ISendPreProcesHandler,
                         Framework::Net::IEncodeHandler,
                         Framework::Net::IDecoderHandler,
                         Framework::Net::IReceivePostProcessingHandler {
        std::shared_ptr<Framework::Net::IPackage> Proces(Framework::Net::INetChannel&,
                                                         const Base::Any& message) override {
            // Tests send finished packages, so the message is the package itself.
            return message.Share<Package>();
        }
        void Encode(Framework::Net::IPackage& package, Base::ByteWriter& writer) override {
            // The serial goes out low byte first, unlike the length in front of a TCP frame.
            writer.Write<std::uint32_t>(package.CSerialId());
            writer.WriteText(package.Body().Cast<std::string>());
        }
        std::shared_ptr<Framework::Net::IPackage> Decode(Base::ByteReader& reader) override {
            // An empty frame becomes serial 0 with an empty text, traced as "0 ". One to three
            // bytes are too few for a serial, and Read throws.
            const auto serial = reader.AtEnd() ? 0 : reader.Read<std::uint32_t>();
            return Make(serial, reader.ReadText(reader.Remaining()));
        }
        bool PostProcessing(Framework::Net::INetChannel&,
                            const std::shared_ptr<Framework::Net::IPackage>& package) override {
            if (package->Body() != "refused") return true;
            // Whoever refuses a package must release it, or it would be missing from the pool at
            // the end of the test.
            Framework::ReferencePool::Release(package);
            return false;
        }
    };

    explicit ChannelFixture(Framework::Net::ChannelType type) : channel(net->CreateNetChannel("game", type)) {
        using namespace Framework::Net;
        Framework::ReferencePool::SetEnableStrictCheck(true);
        const auto codec = std::make_shared<Codec>();
        channel->AddSendPreProcesHandler(codec);
        channel->AddEncoderHandler(codec);
        channel->AddDecoderHandler(codec);
        channel->AddReceivePostProcessingHandler(codec);
        On<NetChannelConnectedEventArgs>([this](auto& e) {
            // Without an error the entry ends in a space, as in "connected ".
            trace.push_back(Base::Format("{0}connected {1}", e.IsReConnected ? "re" : "", e.Error));
        });
        On<NetChannelClosedEventArgs>(
            [this](auto& e) { trace.push_back(Base::Format("closed '{0}' {1}", e.ChannelName, e.Error)); });
        On<NetChannelReceivePushMsgEventArgs>([this](auto& e) {
            // Listeners may touch the framework freely, so events have to arrive on the main
            // thread.
            EXPECT_TRUE(Base::MainThread::IsCurrent());
            trace.push_back(Base::Format("{0} {1}", e.Package->CSerialId(), e.Package->Body()));
        });
    }

    ~ChannelFixture() override {
        // Comes before the count, because the channel still has to release the packages it holds.
        net->DestroyNetChannel("game");
        const auto pools = Framework::ReferencePool::Pools();
        // There is no pool if the test never made a package.
        if (const auto pool = pools.find(Base::TypeOf<Package>()); pool != pools.end()) {
            EXPECT_EQ(pool->second->UsingReferenceCount(), unsentPackages);
        }
        EXPECT_THAT(errors.Take(), IsEmpty());
        // The setting is shared by the whole process and must not reach the next test.
        Framework::ReferencePool::SetEnableStrictCheck(false);
    }

    static std::shared_ptr<Package> Make(std::uint32_t serial, std::string text) {
        return Package::Create("", "", serial, std::move(text));
    }

    template <class Event>
    void On(Base::Delegate<void(Event&)> handler) {
        // The handler is copied into the subscription, which outlives this call.
        events->Subscribe(Event::EventId(),
                          [handler](const Base::Any&, Framework::Event::IEventArgs& e) { handler(e.As<Event>()); });
    }

    static void TickUntil(const Base::Delegate<bool()>& isDone) {
        EXPECT_TRUE(StepUntil(isDone, [] { FrameworkScope::Tick(); }));
    }

    /// Runs frames until there are this many events, and takes them.
    Trace Await(std::size_t count) {
        TickUntil([&] { return trace.size() >= count; });
        // One more frame gives a surplus event the chance to appear and fail the comparison.
        FrameworkScope::Tick();
        return std::exchange(trace, {});
    }

    // Declared first, so it collects errors before the framework starts and until after it is
    // gone.
    ReportedErrors errors;
    FrameworkScope framework;
    std::shared_ptr<Framework::Event::IEventManager> events =
        Framework::FrameworkManager::CreateManager<Framework::Event::IEventManager>();
    std::shared_ptr<Framework::Net::INetManager> net =
        Framework::FrameworkManager::CreateManager<Framework::Net::INetManager>();
    // Must stay below net, which the constructor uses to create the channel.
    std::shared_ptr<Framework::Net::INetChannel> channel;
    Trace trace;
    /// Those that the channel never took, and so does not release.
    int unsentPackages = 0;
};

}  // namespace Tests
