/*
 * Runs the commands mapped to a key and follows each from creation to release. `ReactTo` finds the
 * mapping and hands positions to `Next`, which creates, tracks and executes one command through
 * `InvokeCommand`. A parallel reaction is driven by the loop in `ReactTo`, a sequence by
 * `ReleaseCommand`, which calls `Next` for the following position. Two containers track what has
 * not been released, and the phase and execution count kept in the command decide when
 * `RecycleIfOver` may clear it.
 */
#include "game_logic/command/CommandMapper.h"

#include <algorithm>
#include <stdexcept>

#include "base/ScopeExit.h"
#include "framework/reference_pool/ReferencePool.h"
#include "game_logic/command/InjectorFactory.h"

namespace GameLogic {
namespace {

int CommandCount(ICommandMapping& mapping) {
    return static_cast<int>(mapping.value().size());
}

}  // namespace

std::shared_ptr<IMapping> CommandMapper::GetRawMapping() {
    return std::make_shared<CommandMapping>(MappingList::Processor(this, &CommandMapper::Resolver));
}

void CommandMapper::ReactTo(const Base::Any& key, const Base::Any& data) {
    const auto mapping = ICommandMapping::Narrow(GetMapping(key));
    if (!mapping) return;
    // A command may drop the mapper, or replace the data that it passed in.
    const auto held = weak_from_this().lock();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const auto heldData = data;
    if (mapping->IsSequence()) return Next(mapping, heldData, 0);
    // One pass more than there are commands, so that `Next` reaches its ending branch: with two
    // commands, depths 0 and 1 run them and depth 2 unmaps a one-off mapping.
    for (int depth = 0; depth <= CommandCount(*mapping); ++depth) Next(mapping, heldData, depth);
}

bool CommandMapper::Trigger(const Base::Any& key, const Base::Any& data) {
    ReactTo(key, data);
    return true;
}

void CommandMapper::Next(const std::shared_ptr<ICommandMapping>& mapping, const Base::Any& data, int depth) {
    if (depth >= CommandCount(*mapping)) {
        if (mapping->IsOneOff()) UnMap(mapping);
        return;
    }
    const auto entry = mapping->value().at(static_cast<std::size_t>(depth));
    auto command = InvokeCommand(entry, mapping, data, depth);
    if (!mapping->IsSequence()) {
        ReleaseCommand(std::move(command));
    } else if (!command) {
        // There is no command that could call `Release`, so the sequence has to be moved on here
        // or it would stop.
        Next(mapping, data, depth + 1);
    }
}

std::shared_ptr<ICommand> CommandMapper::InvokeCommand(const Base::Any& cmd,
                                                       const std::shared_ptr<ICommandMapping>& mapping,
                                                       const Base::Any& data, int depth) {
    auto command = CreateCommand(cmd, mapping, data);
    if (!command) return nullptr;
    // Position and tracking must be in place before the run, because a `Release` inside `Execute`
    // uses both to find the next command.
    command->SetSequenceId(depth);
    TrackCommand(command, mapping);
    ExecuteCommand(command);
    return command;
}

std::shared_ptr<ICommand> CommandMapper::CreateCommand(const Base::Any& cmd,
                                                       const std::shared_ptr<ICommandMapping>& mapping,
                                                       const Base::Any& data) {
    const auto* type = cmd.As<Base::Type>();
    auto command = type ? GetCommand(*type, mapping) : nullptr;
    if (command) command->SetData(data);
    return command;
}

std::shared_ptr<ICommand> CommandMapper::GetCommand(Base::Type type, const std::shared_ptr<ICommandMapping>& mapping) {
    if (!mapping->IsPooled()) return InjectorFactory::GetInstance(type).Cast<std::shared_ptr<ICommand>>();
    if (!type.IsAssignableTo(Base::TypeOf<ICommand>())) {
        throw Base::CastError(Base::Format("'{0}' is not a command.", type));
    }
    // Only the factory logs a failed creation. What the pool can not make is skipped in silence.
    try {
        return std::static_pointer_cast<ICommand>(Framework::ReferencePool::Acquire(type));
    } catch (...) {
        return nullptr;
    }
}

void CommandMapper::TrackCommand(const std::shared_ptr<ICommand>& command,
                                 const std::shared_ptr<ICommandMapping>& mapping) {
    if (!command) return;
    if (!mapping->IsSequence()) {
        m_ParallelCommands.push_back(command);
    } else if (!m_SequenceCommands.try_emplace(command, mapping).second) {
        throw std::invalid_argument(Base::Format("'{0}' is running in a sequence already.", *command));
    }
}

void CommandMapper::ExecuteCommand(const std::shared_ptr<ICommand>& command) {
    if (!command) return;
    command->mPhase = ICommand::Phase::InUse;
    {
        // A count rather than a flag, since a nested reaction may execute the same object. It
        // drops again even when `Execute` throws.
        ++command->mExecutions;
        const Base::ScopeExit leave([&] { --command->mExecutions; });
        command->Execute();
    }
    // Makes up for a `Release` during `Execute`, which could not recycle the command yet.
    RecycleIfOver(command);
}

void CommandMapper::ReleaseCommand(std::shared_ptr<ICommand> command) {
    if (!command || command->bRetain()) return;
    // A pooled command that was given back is in phase `InUse` but not alive, so a second release
    // does not mark it for recycling again.
    if (command->IsAlive() && command->mPhase == ICommand::Phase::InUse) command->mPhase = ICommand::Phase::Released;

    if (const auto found = std::ranges::find(m_ParallelCommands, command); found != m_ParallelCommands.end()) {
        m_ParallelCommands.erase(found);
    } else if (const auto running = m_SequenceCommands.extract(command)) {
        // `extract` has removed the entry, so the next position may track the same object again.
        // The data is copied because such a run would overwrite it.
        const auto data = command->Data();
        Next(running.mapped(), data, command->sequenceId() + 1);
    }
    RecycleIfOver(command);
}

// A command that is still executing would be cleared under its own feet, and could be handed to a nested reaction.
void CommandMapper::RecycleIfOver(const std::shared_ptr<ICommand>& command) {
    if (command->mPhase != ICommand::Phase::Released || command->mExecutions > 0 || command->bRetain()) return;
    if (command->IsPooled()) {
        command->mPhase = ICommand::Phase::InUse;  // For whoever acquires it next. Until then it is not alive.
        Framework::ReferencePool::Release(command);
    } else {
        // Set first, so that a `Release` called from `Clear` does not clear the command again.
        command->mPhase = ICommand::Phase::Cleared;
        command->Clear();
    }
}

}  // namespace GameLogic
