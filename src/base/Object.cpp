#include "base/Object.h"

#include <mutex>

#include "base/SpinLock.h"
#include "base/Type.h"

namespace Base {

Object::~Object() = default;

Type Object::GetType() const {
    return Type::From(typeid(*this));
}

std::string Object::ToString() const {
    return GetType().FullName();
}

Lifetime::Lifetime(const Object& object) : mOwner(object.weak_from_this()), mObject(&object) {
    mNeedsHolding = !mOwner.expired() && !object.mOutlivesCallbacks;
    if (mOwner.expired()) {
        // Several threads may start watching one object at once, as when they publish in its name.
        static constinit SpinLock anchorLock;
        const std::scoped_lock lock(anchorLock);
        if (!object.mAnchor) object.mAnchor = std::shared_ptr<const Object>(std::make_shared<char>(), &object);
        mOwner = object.mAnchor;
    }
    // An object between two uses gives the number of the one that is over.
    mUse = object.mUse.load(std::memory_order_relaxed) & ~std::uint32_t{1};
}

}  // namespace Base
