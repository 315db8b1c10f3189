/*
 * Holds the installed singleton manager for the whole program, to be read as a pointer that may be
 * null or demanded as a reference.
 */
#include "quorvel/Core.h"

#include "base/Errors.h"

namespace Quorvel::Core {
namespace {

// Constant initialization makes it a valid null before any dynamic initializer runs.
constinit std::shared_ptr<ISingletonManager> sSingletonManager;

}  // namespace

const std::shared_ptr<ISingletonManager>& SingletonManager() {
    return sSingletonManager;
}

void SetSingletonManager(std::shared_ptr<ISingletonManager> manager) {
    sSingletonManager = std::move(manager);
}

ISingletonManager& RequireSingletonManager() {
    if (!sSingletonManager) throw Base::NullError("A singleton is used before the singleton manager is installed.");
    return *sSingletonManager;
}

}  // namespace Quorvel::Core
