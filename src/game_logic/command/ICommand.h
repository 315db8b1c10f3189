#pragma once

#include "base/Any.h"
#include "framework/reference_pool/IReference.h"

namespace GameLogic {

/// One piece of work that a command mapper makes, runs and releases. Derive from `Command`.
class ICommand : public Framework::IReference {
public:
    virtual void Execute() = 0;
    /// Called inside `Execute`, keeps the command until its `Release`.
    virtual void Retain() = 0;
    /// Ends the command. A sequence goes on only when its command calls this, whether it retained itself or not.
    virtual void Release() = 0;

    /// The reaction's data. For a signal that is its `Arguments`, or null when it has none.
    virtual const Base::Any& Data() const = 0;
    virtual void SetData(Base::Any data) = 0;
    virtual bool bRetain() const = 0;
    /// The command's position among the values of its mapping.
    virtual int sequenceId() const = 0;
    virtual void SetSequenceId(int id) = 0;

private:
    friend class CommandMapper;

    enum class Phase { InUse, Released, Cleared };

    // Kept here, because the mapper that runs a command need not be the one that it reports its release to.
    Phase mPhase = Phase::InUse;
    int mExecutions = 0;  // Calls of Execute under way.
};

}  // namespace GameLogic
