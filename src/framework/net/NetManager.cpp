#include "framework/net/NetManager.h"

#include <algorithm>

#include "framework/log/Log.h"
#include "framework/net/tcp/TcpChannel.h"
#include "framework/net/web_socket/WebSocketChannel.h"

namespace Framework::Net {
namespace {

std::shared_ptr<NetChannelBase> MakeChannel(const std::string& name, ChannelType type) {
    switch (type) {
        case ChannelType::Tcp: return std::make_shared<TcpChannel>(name);
        case ChannelType::WebSocket: return std::make_shared<WebSocketChannel>(name);
    }
    throw FrameworkException("Channel Type is invalid.");
}

}  // namespace

std::shared_ptr<NetChannelBase> NetManager::Find(const std::string& name) const {
    const auto found = std::ranges::find(mChannels, name, &NetChannelBase::Name);
    return found == mChannels.end() ? nullptr : *found;
}

std::shared_ptr<INetChannel> NetManager::CreateNetChannel(const std::string& name, ChannelType channelType) {
    if (name.empty()) {
        Log::Error("NetChannel name is invalid.");
        return nullptr;
    }
    if (auto existing = Find(name)) return existing;
    return mChannels.emplace_back(MakeChannel(name, channelType));
}

bool NetManager::DestroyNetChannel(const std::string& name) {
    const auto channel = Find(name);
    if (!channel) return false;
    std::erase(mChannels, channel);  // First, so that a listener of a failed handle can make a new one of that name.
    channel->Destroy();
    return true;
}

void NetManager::Update(float elapseSeconds, float realElapseSeconds) {
    // By position and holding the channel, because a handler may create and destroy channels.
    for (std::size_t i = 0; i < mChannels.size();) {
        const auto channel = mChannels[i];
        channel->Update(elapseSeconds, realElapseSeconds);
        if (i < mChannels.size() && mChannels[i] == channel) ++i;
    }
}

void NetManager::Shutdown() {
    for (const auto& channel : std::exchange(mChannels, {})) channel->Destroy();
}

}  // namespace Framework::Net
