#include "framework/net/NetChannelBase.h"

#include "base/MainThread.h"
#include "framework/base/FrameworkManager.h"
#include "framework/log/Log.h"
#include "framework/net/NetEventArgs.h"

namespace Framework::Net {
namespace {

constexpr const char* DestroyedError = "Channel is destroyed.";

void FreeLater(std::shared_ptr<Base::Object> object) {
    if (object) Base::MainThread::Post([held = std::move(object)] {});
}

}  // namespace

NetChannelBase::NetChannelBase(std::string name)
    : mName(std::move(name)), mEventManager(FrameworkManager::GetManager<Event::IEventManager>()) {
    if (!mEventManager) throw FrameworkException("EventManager is invalid.");
}

void NetChannelBase::AddEncoderHandler(std::shared_ptr<IEncodeHandler> handler) {
    FreeLater(std::exchange(mEncodeHandler, std::move(handler)));
}

void NetChannelBase::AddDecoderHandler(std::shared_ptr<IDecoderHandler> handler) {
    FreeLater(std::exchange(mDecoderHandler, std::move(handler)));
}

void NetChannelBase::AddReceivePostProcessingHandler(std::shared_ptr<IReceivePostProcessingHandler> handler) {
    FreeLater(std::exchange(mReceivePostProcessingHandler, std::move(handler)));
}

void NetChannelBase::AddSendPreProcesHandler(std::shared_ptr<ISendPreProcesHandler> handler) {
    FreeLater(std::exchange(mSendPreProcesHandler, std::move(handler)));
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
    mSender = this;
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
    for (const auto& kept : mCache.Kept()) {
        if (const auto package = kept.Lock(); package && CheckConnected()) Transmit(*package);
    }
}

bool NetChannelBase::CheckConnected() const {
    if (mState != SocketState::Connected) Log::Error("Please connect first.");
    return mState == SocketState::Connected;
}

std::shared_ptr<IPackage> NetChannelBase::MakePackage(const Base::Any& message) {
    if (mIsDestroyed || !mSendPreProcesHandler) return nullptr;
    auto package = mSendPreProcesHandler->Proces(*this, message);
    if (package && !CheckConnected()) return nullptr;
    return package;
}

void NetChannelBase::SendNew(std::shared_ptr<IPackage> package) {
    Transmit(*package);
    if (mLoginStatus == LoginStatus::OnLine) {
        mCache.Keep(std::move(package));
    } else {
        mCache.Spend(std::move(package));
        ReleaseSpent();
    }
}

void NetChannelBase::Send(const Base::Any& message) {
    if (auto package = MakePackage(message)) SendNew(std::move(package));
}

std::shared_ptr<INetHandle> NetChannelBase::SendWithHandle(const Base::Any& message) {
    auto package = MakePackage(message);
    if (!package) return nullptr;
    const auto serial = package->CSerialId();
    const auto found = mNetHandles.find(serial);
    auto handle = found == mNetHandles.end() ? nullptr : found->second.use.Lock();
    if (!handle || SendsRepeatedSerial()) SendNew(std::move(package));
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
    if (!mEncodeHandler) throw FrameworkException("EncodeHandler is invalid.");
    mWriter.Clear();
    mEncodeHandler->Encode(package, mWriter);
    return mWriter.Data();
}

std::shared_ptr<IPackage> NetChannelBase::Decode(Base::ByteSpan body) {
    if (!mDecoderHandler) throw FrameworkException("DecoderHandler is invalid.");
    Base::ByteReader reader(body);
    auto package = mDecoderHandler->Decode(reader);
    auto* filter = mReceivePostProcessingHandler.get();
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
    Base::RunReported([&] { mEventManager->PublishNow(mSender, std::move(e)); });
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
    FreeLater(shared_from_this());
    mIsDestroyed = true;
    mName.clear();
    AddDecoderHandler(nullptr);
    AddEncoderHandler(nullptr);
    AddReceivePostProcessingHandler(nullptr);
    AddSendPreProcesHandler(nullptr);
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
