#pragma once

#include <memory>
#include <string>

#include "base/Enum.h"
#include "framework/net/NetHandle.h"
#include "framework/net/NetHandlers.h"

namespace Framework::Net {

enum class LoginStatus { None = -1, Offline = 0, OnLine = 1 };
BOOST_DESCRIBE_ENUM(LoginStatus, None, Offline, OnLine)

/// Where to connect: a `TcpConnectOption` or a `WebSocketConnectOption`.
class ConnectOptionBase {
public:
    virtual ~ConnectOptionBase() = default;
};

/// A long-lived connection to a game server. It reports through the events of NetEventArgs.h, and never reconnects by
/// itself. Any of its handlers and listeners may close or destroy it. Main thread only.
class INetChannel : public virtual Base::Object {
public:
    /// Empty once destroyed.
    virtual const std::string& Name() const = 0;

    /// Throws `FrameworkException` for the option of another transport.
    virtual void Connect(const ConnectOptionBase& option) = 0;
    /// With the option of the last `Connect`.
    virtual void ReConnect() = 0;

    /// While `OnLine`, every sent package is kept until one with an equal or higher serial arrives. The status falls
    /// to `None` when the connection ends, and a change to `OnLine` sends again what is kept, oldest first.
    virtual void SetLoginStatus(LoginStatus status) = 0;

    virtual void Send(const Base::Any& message) = 0;
    /// Also gives the handle for the package's serial, or null when nothing is sent. The caller releases it.
    virtual std::shared_ptr<INetHandle> SendWithHandle(const Base::Any& message) = 0;
    virtual void Close() = 0;

    // Each replaces the one before.
    virtual void AddEncoderHandler(std::shared_ptr<IEncodeHandler> encoderHandler) = 0;
    virtual void AddDecoderHandler(std::shared_ptr<IDecoderHandler> decoderHandler) = 0;
    virtual void AddReceivePostProcessingHandler(std::shared_ptr<IReceivePostProcessingHandler> receiveHandler) = 0;
    virtual void AddSendPreProcesHandler(std::shared_ptr<ISendPreProcesHandler> sendHandler) = 0;
};

}  // namespace Framework::Net
