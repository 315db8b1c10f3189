#include "engine_framework/config/ConfigComponent.h"

#include "framework/config/IConfigManager.h"

namespace EngineFramework {

void ConfigComponent::OnInit() {
    using namespace Framework::Config;
    const auto configs = CreateModule<IConfigManager>("Config manager is invalid.");
    if (!configs) return;
    configs->SetConfigHelper(CreateHelper<IConfigHelper>(mConfigHelperTypeName, "Create ConfigHelper failed."));
}

}  // namespace EngineFramework
