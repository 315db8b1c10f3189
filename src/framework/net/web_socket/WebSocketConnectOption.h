#pragma once

#include <string>

#include "framework/net/INetChannel.h"

namespace Framework::Net {

/// Where a WebSocket channel connects.
class WebSocketConnectOption final : public ConnectOptionBase {
public:
    /// `url` is a `ws` or `wss` one.
    explicit WebSocketConnectOption(std::string url) : mUrl(std::move(url)) {}

    const std::string& Url() const { return mUrl; }

private:
    std::string mUrl;
};

}  // namespace Framework::Net
