#include "engine_framework/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "engine_framework/common/PersistGameObjectComponent.h"
#include "engine_framework/setting/DefaultSettingHelper.h"
#include "engine_framework/utility/DefaultJsonHelper.h"

namespace EngineFramework {

void RegisterTypes() {
    using Base::TypeRegistry::Add;
    Add<DefaultJsonHelper>(LibraryName);
    Add<PersistGameObjectComponent>(LibraryName);
    Add<DefaultSettingHelper>(LibraryName);
}

}  // namespace EngineFramework
