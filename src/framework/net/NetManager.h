#pragma once

#include <memory>
#include <vector>

#include "framework/base/FrameworkModule.h"
#include "framework/net/INetManager.h"
#include "framework/net/NetChannelBase.h"

namespace Framework::Net {

/// The network module.
class NetManager final : public FrameworkModule, public INetManager, public IUpdateModule {
public:
    int ChannelCount() const override { return static_cast<int>(mChannels.size()); }
    bool HasNetChannel(const std::string& name) const override { return Find(name) != nullptr; }
    std::shared_ptr<INetChannel> GetNetChannel(const std::string& name) const override { return Find(name); }
    std::vector<std::shared_ptr<INetChannel>> GetAllChannels() const override {
        return {mChannels.begin(), mChannels.end()};
    }

    std::shared_ptr<INetChannel> CreateNetChannel(const std::string& name, ChannelType channelType) override;
    bool DestroyNetChannel(const std::string& name) override;
    using INetManager::DestroyNetChannel;

private:
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    std::shared_ptr<NetChannelBase> Find(const std::string& name) const;

    std::vector<std::shared_ptr<NetChannelBase>> mChannels;
};

}  // namespace Framework::Net
