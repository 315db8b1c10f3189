#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/net/INetChannel.h"

namespace Framework::Net {

enum class ChannelType { WebSocket = 0, Tcp = 1 };
BOOST_DESCRIBE_ENUM(ChannelType, WebSocket, Tcp)

/// Keeps the channels by name. Main thread only.
class INetManager : public virtual Base::Object {
public:
    virtual int ChannelCount() const = 0;
    virtual bool HasNetChannel(const std::string& name) const = 0;
    virtual std::shared_ptr<INetChannel> GetNetChannel(const std::string& name) const = 0;
    /// In the order of their creation.
    virtual std::vector<std::shared_ptr<INetChannel>> GetAllChannels() const = 0;

    /// Gives the channel that has the name already, whatever its type. Logs an error and gives null for an empty name.
    virtual std::shared_ptr<INetChannel> CreateNetChannel(const std::string& name, ChannelType channelType) = 0;

    /// Closes the channel and fails its pending handles. Returns whether there was one.
    virtual bool DestroyNetChannel(const std::string& name) = 0;
    bool DestroyNetChannel(const std::shared_ptr<INetChannel>& channel) {
        return channel && DestroyNetChannel(channel->Name());
    }
};

}  // namespace Framework::Net
