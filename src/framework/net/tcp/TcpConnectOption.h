#pragma once

#include <string>

#include "framework/net/INetChannel.h"

namespace Framework::Net {

/// By their IP protocol numbers. No stream can be had over `Udp`.
enum class ProtocolType { Unspecified = 0, Tcp = 6, Udp = 17 };

/// Where a TCP channel connects. `Connect` throws for a malformed address, port or protocol.
class TcpConnectOption final : public ConnectOptionBase {
public:
    /// `ip` is a numeric IPv4 or IPv6 address; names are not looked up.
    TcpConnectOption(std::string ip, int port, Net::ProtocolType protocolType)
        : mIP(std::move(ip)), mPort(port), mProtocolType(protocolType) {}

    const std::string& IP() const { return mIP; }
    int Port() const { return mPort; }
    Net::ProtocolType ProtocolType() const { return mProtocolType; }

private:
    std::string mIP;
    int mPort;
    Net::ProtocolType mProtocolType;
};

}  // namespace Framework::Net
