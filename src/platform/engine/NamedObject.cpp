/*
 * Builds an object's text from its name and its type.
 */
#include "platform/engine/NamedObject.h"

#include "base/Format.h"
#include "base/Type.h"

namespace Engine {

std::string NamedObject::ToString() const {
    return Base::Format("{0} ({1})", Name(), GetType());
}

}  // namespace Engine
