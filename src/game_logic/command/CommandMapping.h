#pragma once

#include <memory>

#include "game_logic/command/Mapping.h"

namespace GameLogic {

/// A mapping whose values are command types: `Map<Dealt>()->To<Sort>()->To<Show>()->InSequence()->Pooled()`.
/// The flags are read when a reaction runs, so they may be set before or after `To`.
class ICommandMapping : public virtual IMapping {
public:
    /// The mapping is unmapped once a reaction has come to its end.
    virtual std::shared_ptr<ICommandMapping> Once() = 0;
    /// A reaction runs every command, without waiting for a retained one. This is the default.
    virtual std::shared_ptr<ICommandMapping> InParallel() = 0;
    /// Each command starts when the one before has called `Release`.
    virtual std::shared_ptr<ICommandMapping> InSequence() = 0;
    /// The commands come from the reference pool rather than the injector factory.
    virtual std::shared_ptr<ICommandMapping> Pooled() = 0;

    virtual bool IsOneOff() const = 0;
    virtual void SetIsOneOff(bool isOneOff) = 0;
    virtual bool IsSequence() const = 0;
    virtual void SetIsSequence(bool isSequence) = 0;
    virtual bool IsPooled() const = 0;
    virtual void SetIsPooled(bool isPooled) = 0;

    // The operations of `IMapping`, giving the command mapping back.
    template <class T>
    std::shared_ptr<ICommandMapping> Map() {
        return Narrow(IMapping::Map<T>());
    }
    std::shared_ptr<ICommandMapping> Map(const auto& key) { return Narrow(Plain().Map(key)); }
    template <class T>
    std::shared_ptr<ICommandMapping> To() {
        return Narrow(IMapping::To<T>());
    }
    std::shared_ptr<ICommandMapping> To(const auto& o) { return Narrow(Plain().To(o)); }

    /// Null for a mapping of another kind.
    static std::shared_ptr<ICommandMapping> Narrow(const std::shared_ptr<IMapping>& mapping) {
        return std::dynamic_pointer_cast<ICommandMapping>(mapping);
    }

private:
    IMapping& Plain() { return *this; }
};

class CommandMapping : public Mapping, public ICommandMapping {
public:
    using Mapping::Mapping;

    using ICommandMapping::Map;
    using ICommandMapping::To;

    std::shared_ptr<ICommandMapping> Once() final { return With(mIsOneOff, true); }
    std::shared_ptr<ICommandMapping> InParallel() final { return With(mIsSequence, false); }
    std::shared_ptr<ICommandMapping> InSequence() final { return With(mIsSequence, true); }
    std::shared_ptr<ICommandMapping> Pooled() final { return With(mIsPooled, true); }

    bool IsOneOff() const final { return mIsOneOff; }
    void SetIsOneOff(bool isOneOff) final { mIsOneOff = isOneOff; }
    bool IsSequence() const final { return mIsSequence; }
    void SetIsSequence(bool isSequence) final { mIsSequence = isSequence; }
    bool IsPooled() const final { return mIsPooled; }
    void SetIsPooled(bool isPooled) final { mIsPooled = isPooled; }

private:
    std::shared_ptr<ICommandMapping> With(bool& flag, bool isSet) {
        flag = isSet;
        return Base::Share(*this);
    }

    bool mIsOneOff = false;
    bool mIsSequence = false;
    bool mIsPooled = false;
};

}  // namespace GameLogic
