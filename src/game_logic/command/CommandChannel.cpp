/*
 * Backs the channels with shared state: one command table, and two mappers that the constructor
 * takes from the injector factory's singletons. `GetInstance` makes the default channel on first
 * use, and again after `Reset`. A channel that is still held across a `Reset` keeps the old
 * mappers, while one made afterwards gets new ones.
 */
#include "game_logic/command/CommandChannel.h"

#include <utility>

#include "base/Immortal.h"
#include "game_logic/command/SignalCommandMapper.h"

namespace GameLogic {
namespace {

std::shared_ptr<CommandChannel>& TheInstance() {
    static Base::Immortal<std::shared_ptr<CommandChannel>> instance;
    return *instance;
}

}  // namespace

BaseCommandChannel::BaseCommandChannel()
    : mSignalCommandMap(InjectorFactory::ToSingleton<SignalCommandMapper>()),
      mMapper(InjectorFactory::ToSingleton<Mapper>()) {}

void BaseCommandChannel::RegCommandGroup(const BaseCommandGroup& commandGroup) {
    for (const auto& [key, command] : commandGroup.GetCommands()) CommandDic().insert_or_assign(key, command);
}

CommandTable& BaseCommandChannel::CommandDic() {
    static Base::Immortal<CommandTable> table;
    return *table;
}

std::shared_ptr<CommandChannel> CommandChannel::GetInstance() {
    auto& instance = TheInstance();
    if (!instance) instance = std::make_shared<CommandChannel>();
    return instance;
}

void CommandChannel::Reset() {
    // Freed only once all three are empty, since a destructor may use any of them.
    const auto instance = std::exchange(TheInstance(), nullptr);
    const auto commands = std::exchange(CommandDic(), {});
    const auto singletons = std::exchange(InjectorFactory::Singletons(), InjectorFactory::SingletonMap());
}

void CommandChannel::PrepareFor(Base::Type entry) {
    // The first call only records its entry. For the entries A, A, B, only the third call resets,
    // before B is recorded.
    static Base::Type started;
    if (started && started != entry) Reset();
    started = entry;
}

}  // namespace GameLogic
