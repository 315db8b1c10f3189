#pragma once

#include <memory>
#include <string_view>

#include "base/Object.h"

/// A singleton, as its registry sees it.
class ISingleton : public virtual Base::Object {
public:
    /// Unregisters and drops it.
    virtual void ClearSelf() = 0;
    /// Those with higher values are cleared first.
    virtual int Priority() const = 0;
};

/// Orders singletons by ascending priority.
class PriorityComparer {
public:
    /// Negative, zero or positive.
    int Compare(const ISingleton& x, const ISingleton& y) const {
        const auto order = x.Priority() <=> y.Priority();
        return (order > 0) - (order < 0);
    }
};

namespace Quorvel {

/// Keeps the singletons in order of priority, so that they can be torn down together.
class ISingletonManager : public virtual Base::Object {
public:
    virtual void AddSingleton(std::shared_ptr<ISingleton> obj) = 0;
    virtual void RemoveSingleton(const std::shared_ptr<ISingleton>& obj) = 0;
    virtual void ClearAllSingleton() = 0;
    /// -1 for a name that it does not know.
    virtual int GetPriority(std::string_view priorityName) const = 0;
};

}  // namespace Quorvel
