#pragma once

#include <memory>
#include <string>

#include "framework/event/EventArgs.h"
#include "framework/net/IPackage.h"

namespace Framework::Net {

/// A connection attempt has ended. A WebSocket channel raises it for success only.
struct NetChannelConnectedEventArgs final : Event::EventArgs<NetChannelConnectedEventArgs> {
    std::string ChannelName;
    /// Empty on success.
    std::string Error;
    bool IsReConnected = false;
    auto Fields() { return std::tie(ChannelName, Error, IsReConnected); }
};

/// A connection has ended; once for each. The name is empty when the channel was destroyed.
struct NetChannelClosedEventArgs final : Event::EventArgs<NetChannelClosedEventArgs> {
    std::string ChannelName;
    /// Empty after a normal close.
    std::string Error;
    auto Fields() { return std::tie(ChannelName, Error); }
};

/// A package has arrived, a response or not. It goes back to the pool after dispatch, so keep only its body.
struct NetChannelReceivePushMsgEventArgs final : Event::EventArgs<NetChannelReceivePushMsgEventArgs> {
    std::string ChannelName;
    std::shared_ptr<IPackage> Package;
    auto Fields() { return std::tie(ChannelName, Package); }

    void Clear() override {
        if (Package) ReferencePool::Release(std::move(Package));
        EventArgs::Clear();
    }
};

}  // namespace Framework::Net
