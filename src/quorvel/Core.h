#pragma once

#include <memory>

#include "quorvel/ISingleton.h"

/// What the application installs for the helper library. Main thread only.
namespace Quorvel::Core {

/// Null until one is installed.
const std::shared_ptr<ISingletonManager>& SingletonManager();
void SetSingletonManager(std::shared_ptr<ISingletonManager> manager);
/// Throws `Base::NullError` while there is none.
ISingletonManager& RequireSingletonManager();

}  // namespace Quorvel::Core
