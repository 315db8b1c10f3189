#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/event/IEventManager.h"
#include "framework/net/INetChannel.h"
#include "framework/net/ResendCache.h"
#include "platform/net/Socket.h"

namespace Framework::Net {

/// What the transports have in common: the connection's state, the handlers, the response handles and the resend
/// cache. The module owns it until `Destroy`. The memory of a destroyed channel and of a replaced handler lasts until
/// the main thread's queue is next drained, so a call out to the play logic need hold neither.
class NetChannelBase : public INetChannel {
public:
    const std::string& Name() const final { return mName; }

    void Connect(const ConnectOptionBase& option) final;
    void ReConnect() final;
    void SetLoginStatus(LoginStatus status) final;
    void Send(const Base::Any& message) final;
    std::shared_ptr<INetHandle> SendWithHandle(const Base::Any& message) final;

    void AddEncoderHandler(std::shared_ptr<IEncodeHandler> handler) final;
    void AddDecoderHandler(std::shared_ptr<IDecoderHandler> handler) final;
    void AddReceivePostProcessingHandler(std::shared_ptr<IReceivePostProcessingHandler> handler) final;
    void AddSendPreProcesHandler(std::shared_ptr<ISendPreProcesHandler> handler) final;

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    /// Closes the channel for good, and fails its pending handles.
    void Destroy();

protected:
    enum class SocketState : std::uint16_t { None, Connecting, Connected, Closing };

    /// Throws `FrameworkException` while there is no event module.
    explicit NetChannelBase(std::string name);

    /// Stores the option when it is the transport's own, and otherwise forgets the stored one.
    virtual void SetOption(const ConnectOptionBase& option) = 0;
    /// Throws `FrameworkException` when no option is stored.
    virtual void CheckOption() const = 0;
    virtual std::unique_ptr<Platform::Net::Socket> OpenSocket(Platform::Net::SocketEvents events) = 0;
    /// Sends or queues a package, while connected. The resend cache owns it.
    virtual void Transmit(IPackage& package) = 0;
    virtual bool HasQueuedPackages() const = 0;
    /// Whether `SendWithHandle` sends a package whose serial has a pending handle already.
    virtual bool SendsRepeatedSerial() const = 0;
    /// Forgets what waits to be sent or dispatched.
    virtual void DropQueues() = 0;

    virtual void OnReceived(Base::ByteSpan data, bool isText) = 0;
    virtual void OnClosed(int code, const std::string& reason) = 0;
    virtual void OnFailed(const std::string& error) = 0;

    SocketState State() const { return mState; }
    /// While the state is not `None`.
    Platform::Net::Socket& Socket() { return *mSocket; }
    /// While connected. What the socket has been given still goes out.
    void BeginClosing();
    /// Drops the socket, without an event.
    void Disconnect();
    /// Ends an established connection: drops the socket, logs out and publishes the Closed event.
    void EndConnection(const std::string& error);
    void LogOut() { mLoginStatus = LoginStatus::None; }
    void PublishConnected(const std::string& error);

    /// The package's wire bytes, until the next call. Throws what the encoder throws.
    const Base::Bytes& Encode(IPackage& package);
    /// Null when there is nothing to dispatch. Throws what the decoder and the post-processor throw.
    std::shared_ptr<IPackage> Decode(Base::ByteSpan body);
    /// Completes the package's handle, acknowledges, and publishes it. What a listener throws is reported.
    void Dispatch(std::shared_ptr<IPackage> package);
    /// For a package that can never be sent: it is not kept, and its handle fails.
    void Refuse(const IPackage& package, const std::string& error);
    /// Gives back the packages that are neither kept nor queued.
    void ReleaseSpent();

private:
    // The holder may release a pending handle, and the pool may then hand it to another request.
    struct PendingHandle {
        std::shared_ptr<NetHandle> owner;
        Base::Ref<NetHandle> use;
    };

    void InternalConnect();
    void OnOpened();
    bool CheckConnected() const;
    std::shared_ptr<IPackage> MakePackage(const Base::Any& message);
    void SendNew(std::shared_ptr<IPackage> package);
    std::shared_ptr<NetHandle> TakeHandle(std::uint32_t serial);

    std::string mName;
    Base::Any mSender;  // This channel, made once for all the packages that it publishes.
    const std::shared_ptr<Event::IEventManager> mEventManager;
    std::shared_ptr<IDecoderHandler> mDecoderHandler;
    std::shared_ptr<IEncodeHandler> mEncodeHandler;
    std::shared_ptr<IReceivePostProcessingHandler> mReceivePostProcessingHandler;
    std::shared_ptr<ISendPreProcesHandler> mSendPreProcesHandler;

    std::unique_ptr<Platform::Net::Socket> mSocket;
    SocketState mState = SocketState::None;
    LoginStatus mLoginStatus = LoginStatus::None;
    bool mReConnected = false;
    bool mIsDestroyed = false;

    Base::ByteWriter mWriter;
    ResendCache mCache;
    std::map<std::uint32_t, PendingHandle> mNetHandles;
};

}  // namespace Framework::Net
