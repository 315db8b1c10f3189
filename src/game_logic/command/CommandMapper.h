#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game_logic/command/CommandMapping.h"
#include "game_logic/command/ICommand.h"
#include "game_logic/command/Mapper.h"

namespace GameLogic {

/// A mapper that reacts to a key by running the commands mapped to it, inside the call. Main thread only.
class ICommandMapper : public virtual IMapper {
public:
    /// A command that can not be made is skipped. A type that is no command throws `Base::CastError`. What a command
    /// throws ends the reaction and reaches the caller.
    virtual void ReactTo(const Base::Any& trigger, const Base::Any& data) = 0;
    virtual void ReactTo(const Base::Any& trigger) = 0;

    /// Unless the command is retained: moves its sequence on, then clears it, and gives it back to the reference pool
    /// if it came from there. That happens once for each run, and not before its `Execute` has returned.
    virtual void ReleaseCommand(std::shared_ptr<ICommand> command) = 0;

    template <class T>
    std::shared_ptr<ICommandMapping> Map() {
        return ICommandMapping::Narrow(MapTrigger(Base::TypeOf<T>()));
    }
    std::shared_ptr<ICommandMapping> Map(const auto& key) {
        return ICommandMapping::Narrow(static_cast<IMapper&>(*this).Map(key));
    }

    using IMapper::GetMapping;
    template <class T>
    std::shared_ptr<ICommandMapping> GetMapping() {
        return ICommandMapping::Narrow(GetTriggerMapping(Base::TypeOf<T>()));
    }

protected:
    // Override these to change the two forms with a type argument above. Those of `IMapper` stay as they are.
    virtual std::shared_ptr<IMapping> MapTrigger(Base::Type type) { return MapType(type); }
    virtual std::shared_ptr<IMapping> GetTriggerMapping(Base::Type type) { return GetTypeMapping(type); }
};

class CommandMapper : public Mapper, public ICommandMapper {
public:
    using ICommandMapper::GetMapping;
    using ICommandMapper::Map;

    std::shared_ptr<IMapping> GetRawMapping() override;
    void ReactTo(const Base::Any& key, const Base::Any& data) override;
    void ReactTo(const Base::Any& key) override { ReactTo(key, nullptr); }
    void ReleaseCommand(std::shared_ptr<ICommand> command) override;

    /// `ReactTo`, and true.
    bool Trigger(const Base::Any& key, const Base::Any& data);
    template <class T>
    bool Trigger(const Base::Any& data) {
        return Trigger(Base::TypeOf<T>(), data);
    }

    /// For derived mappers. This one asks each mapping whether it `IsPooled`.
    bool UsePooling() const { return mUsePooling; }
    void SetUsePooling(bool usePooling) { mUsePooling = usePooling; }

protected:
    /// Runs the command at position `depth`, or ends the reaction when there is none.
    void Next(const std::shared_ptr<ICommandMapping>& mapping, const Base::Any& data, int depth);

    // Each gives null for a command that can not be made.
    virtual std::shared_ptr<ICommand> InvokeCommand(const Base::Any& cmd,
                                                    const std::shared_ptr<ICommandMapping>& mapping,
                                                    const Base::Any& data, int depth);
    virtual std::shared_ptr<ICommand> CreateCommand(const Base::Any& cmd,
                                                    const std::shared_ptr<ICommandMapping>& mapping,
                                                    const Base::Any& data);
    static std::shared_ptr<ICommand> GetCommand(Base::Type type, const std::shared_ptr<ICommandMapping>& mapping);

    /// Throws std::invalid_argument for a command that is running in a sequence already.
    void TrackCommand(const std::shared_ptr<ICommand>& command, const std::shared_ptr<ICommandMapping>& mapping);
    static void ExecuteCommand(const std::shared_ptr<ICommand>& command);

    // The commands that have been invoked and not yet released.
    std::vector<std::shared_ptr<ICommand>> m_ParallelCommands;
    std::unordered_map<std::shared_ptr<ICommand>, std::shared_ptr<ICommandMapping>> m_SequenceCommands;

private:
    static void RecycleIfOver(const std::shared_ptr<ICommand>& command);

    bool mUsePooling = false;
};

}  // namespace GameLogic
