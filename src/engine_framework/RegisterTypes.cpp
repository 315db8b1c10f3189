#include "engine_framework/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "engine_framework/utility/DefaultJsonHelper.h"

namespace EngineFramework {

void RegisterTypes() {
    using Base::TypeRegistry::Add;
    Add<DefaultJsonHelper>(LibraryName);
}

}  // namespace EngineFramework
