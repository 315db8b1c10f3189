#include "visual/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "visual/component_collector/RuntimeComponents.h"

namespace Visual {

void RegisterTypes() {
    using Base::TypeRegistry::Add;
    Add<RuntimeCollector::RuntimeComponents>(LibraryName);
}

}  // namespace Visual
