#include "base/Object.h"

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
    if (mOwner.expired()) {
        if (!object.mAnchor) object.mAnchor = std::shared_ptr<const Object>(std::make_shared<char>(), &object);
        mOwner = object.mAnchor;
    }
    // An object between two uses gives the number of the one that is over.
    mUse = object.mUse.load(std::memory_order_relaxed) & ~std::uint32_t{1};
}

}  // namespace Base
