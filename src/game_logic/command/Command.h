#pragma once

#include <memory>
#include <utility>

#include "game_logic/command/Arguments.h"
#include "game_logic/command/ICommand.h"

namespace GameLogic {

class ICommandMapper;

/// The base of the play logic's commands. One that keeps state and is `Pooled` resets that state in `Clear`.
///
///     struct ShowTile : Command {
///         void Execute() override { Show(Data().Cast<Arguments>().at(0).Cast<int>()); }
///     };
class Command : public ICommand {
public:
    void Retain() override { mIsRetained = true; }
    void Release() override;
    void Clear() override {}

    const Base::Any& Data() const final { return mData; }
    void SetData(Base::Any data) final { mData = std::move(data); }
    bool bRetain() const final { return mIsRetained; }
    void SetRetain(bool isRetained) { mIsRetained = isRetained; }
    int sequenceId() const final { return mSequenceId; }
    void SetSequenceId(int id) final { mSequenceId = id; }

    /// The mapper that `Release` reports to: always the default channel's, whichever mapper ran the command.
    std::shared_ptr<ICommandMapper> CMapper() const;

protected:
    Command() = default;

private:
    Base::Any mData;
    bool mIsRetained = false;
    int mSequenceId = 0;
};

}  // namespace GameLogic
