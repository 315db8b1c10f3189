#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "base/Any.h"

namespace GameLogic {

class BaseCommandChannel;
class ICommandMapper;

using CommandTable = std::unordered_map<Base::Any, Base::Any>;

/// A table of commands that the play logic fills, and then registers with a channel.
class BaseCommandGroup : public virtual Base::Object {
public:
    explicit BaseCommandGroup(std::shared_ptr<BaseCommandChannel> channel) : mChannel(std::move(channel)) {}

    const std::shared_ptr<BaseCommandChannel>& Channel() const { return mChannel; }
    CommandTable& GetCommands() { return mCommands; }
    const CommandTable& GetCommands() const { return mCommands; }
    /// The channel's. Throws `Base::NullError` for a group without a channel.
    std::shared_ptr<ICommandMapper> SignalMapper() const;

private:
    CommandTable mCommands;
    std::shared_ptr<BaseCommandChannel> mChannel;
};

}  // namespace GameLogic
