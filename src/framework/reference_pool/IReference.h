#pragma once

#include "base/Object.h"

namespace Framework {

class ReferenceCollection;

/// A record that is taken from the `ReferencePool` by its static `Create` and given back once by whoever ends its use.
/// Releasing ends every `Ref` to it and every `Delegate` bound to it, so bind those in `Create`, not in a constructor.
class IReference : public virtual Base::Object {
public:
    /// Back to the empty state. The pool calls it on every release.
    virtual void Clear() = 0;

    /// Whether a pool has ever held or made this object.
    bool IsPooled() const { return mCollection != nullptr; }

private:
    friend class ReferenceCollection;
    friend class ReferencePool;

    ReferenceCollection* mCollection = nullptr;  // Saves the pool a search by type on every release.
};

}  // namespace Framework
