#include "framework/net/NetChannelBase.h"

#include "framework/base/FrameworkManager.h"
#include "framework/log/Log.h"
#include "framework/net/NetEventArgs.h"

namespace Framework::Net {
namespace {

constexpr const char* DestroyedError = "Channel is destroyed.";

}  // namespace

NetChannelBase::NetChannelBase(std::string name)
    : mName(std::move(name)), mEventManager(FrameworkManager::GetManager<Event::IEventManager>()) {
    if (!mEventManager) throw FrameworkException("EventManager is invalid.");
}

void NetChannelBase::Connect(const ConnectOptionBase& option) {
    SetOption(option);
    mReConnected = false;
    InternalConnect();
}

void NetChannelBase::ReConnect() {
    if (mState == SocketState::Connected) return Log::Warning("Socket is connected!");
    mReConnected = true;
    InternalConnect();
}

void NetChannelBase::InternalConnect() {
    if (mIsDestroyed) throw FrameworkException(DestroyedError);
    CheckOption();
    switch (mState) {
        case SocketState::Connecting: return Log::Warning("Socket is connection!");
        case SocketState::Closing: return Log::Warning("Socket is closing");
        case SocketState::Connected: return Log::Warning("Socket is connected!");
        case SocketState::None: break;
    }
    mSocket = OpenSocket({.opened = {this, &NetChannelBase::OnOpened},
                          .received = {this, &NetChannelBase::OnReceived},
                          .closed = {this, &NetChannelBase::OnClosed},
                          .failed = {this, &NetChannelBase::OnFailed}});
    mState = SocketState::Connecting;
}

void NetChannelBase::OnOpened() {
    mState = SocketState::Connected;
    PublishConnected({});
}

void NetChannelBase::PublishConnected(const std::string& error) {
    mEventManager->Publish(this, NetChannelConnectedEventArgs::Create(mName, error, mReConnected && error.empty()));
}

void NetChannelBase::BeginClosing() {
    mState = SocketState::Closing;
    mSocket->Close();
}

void NetChannelBase::Disconnect() {
    mSocket.reset();
    mState = SocketState::None;
}

void NetChannelBase::EndConnection(const std::string& error) {
    Disconnect();
    LogOut();
    mEventManager->Publish(this, NetChannelClosedEventArgs::Create(mName, error));
}

void NetChannelBase::SetLoginStatus(LoginStatus status) {
    if (std::exchange(mLoginStatus, status) == status || status != LoginStatus::OnLine) return;
    const auto held = shared_from_this();
    for (const auto& kept : mCache.Kept()) {
        if (const auto package = kept.Lock(); package && CheckConnected()) Transmit(package);
    }
}

bool NetChannelBase::CheckConnected() const {
    if (mState != SocketState::Connected) Log::Error("Please connect first.");
    return mState == SocketState::Connected;
}

std::shared_ptr<IPackage> NetChannelBase::MakePackage(const Base::Any& message) {
    const auto handler = mSendPreProcesHandler;
    auto package = handler ? handler->Proces(*this, message) : nullptr;
    return package && CheckConnected() ? package : nullptr;
}

void NetChannelBase::SendNew(const std::shared_ptr<IPackage>& package) {
    Transmit(package);
    if (mLoginStatus == LoginStatus::OnLine) {
        mCache.Keep(package);
    } else {
        mCache.Spend(package);
        ReleaseSpent();
    }
}

void NetChannelBase::Send(const Base::Any& message) {
    const auto held = shared_from_this();
    if (const auto package = MakePackage(message)) SendNew(package);
}

std::shared_ptr<INetHandle> NetChannelBase::SendWithHandle(const Base::Any& message) {
    const auto held = shared_from_this();
    const auto package = MakePackage(message);
    if (!package) return nullptr;
    const auto serial = package->CSerialId();
    const auto found = mNetHandles.find(serial);
    auto handle = found == mNetHandles.end() ? nullptr : found->second.use.Lock();
    if (!handle || SendsRepeatedSerial()) SendNew(package);
    if (mIsDestroyed) return nullptr;
    if (!handle) {
        handle = NetHandle::Create();
        mNetHandles[serial] = {handle, handle};
    }
    return handle;
}

std::shared_ptr<NetHandle> NetChannelBase::TakeHandle(std::uint32_t serial) {
    const auto pending = mNetHandles.extract(serial);
    return pending ? pending.mapped().use.Lock() : nullptr;
}

const Base::Bytes& NetChannelBase::Encode(IPackage& package) {
    const auto handler = mEncodeHandler;
    if (!handler) throw FrameworkException("EncodeHandler is invalid.");
    mWriter.Clear();
    handler->Encode(package, mWriter);
    return mWriter.Data();
}

std::shared_ptr<IPackage> NetChannelBase::Decode(Base::ByteSpan body) {
    const auto decoder = mDecoderHandler;
    if (!decoder) throw FrameworkException("DecoderHandler is invalid.");
    Base::ByteReader reader(body);
    auto package = decoder->Decode(reader);
    const auto filter = mReceivePostProcessingHandler;
    if (package && filter && !filter->PostProcessing(*this, package)) return nullptr;
    return package;
}

void NetChannelBase::Dispatch(std::shared_ptr<IPackage> package) {
    const auto serial = package->CSerialId();
    auto e = NetChannelReceivePushMsgEventArgs::Create(mName, std::move(package));
    if (const auto handle = TakeHandle(serial)) handle->SetResult(e->Package->Body(), {});
    mCache.Acknowledge(serial);
    ReleaseSpent();
    if (mIsDestroyed) return ReferencePool::Release(std::move(e));
    Base::RunReported([&] { mEventManager->PublishNow(this, std::move(e)); });
}

void NetChannelBase::Refuse(const IPackage& package, const std::string& error) {
    Log::Error(error);
    mCache.Forget(package);
    if (const auto handle = TakeHandle(package.CSerialId())) handle->SetResult(nullptr, error);
}

void NetChannelBase::ReleaseSpent() {
    if (!HasQueuedPackages()) mCache.ReleaseSpent();
}

void NetChannelBase::Destroy() {
    const auto held = shared_from_this();
    mIsDestroyed = true;
    mName.clear();
    mDecoderHandler = nullptr;
    mEncodeHandler = nullptr;
    mReceivePostProcessingHandler = nullptr;
    mSendPreProcesHandler = nullptr;
    DropQueues();
    if (mState == SocketState::Connected) BeginClosing();
    if (mState == SocketState::Closing) EndConnection({});
    Disconnect();
    mCache.ForgetAll();
    ReleaseSpent();
    for (const auto& [serial, pending] : std::exchange(mNetHandles, {})) {
        if (pending.use) pending.use->SetResult(nullptr, DestroyedError);
    }
}

}  // namespace Framework::Net
