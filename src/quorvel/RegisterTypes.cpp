/*
 * Adds the ActorBonesInfo component to the type registry under the library's name.
 */
#include "quorvel/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "quorvel/ActorBonesInfo.h"

namespace Quorvel {

void RegisterTypes() {
    using Base::TypeRegistry::Add;
    Add<ActorBonesInfo>(LibraryName);
}

}  // namespace Quorvel
