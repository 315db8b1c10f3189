#include "engine_framework/setting/SettingComponent.h"

#include "framework/setting/ISettingManager.h"

namespace EngineFramework {

void SettingComponent::OnInit() {
    using namespace Framework::Setting;
    const auto settings = CreateModule<ISettingManager>("Setting manager is invalid.");
    if (!settings) return;
    for (const auto& config : mSettingConfigs) {
        settings->CreateSetting(config.Name(), CreateHelper<ISettingHelper>(config.HelperTypeName()));
    }
}

}  // namespace EngineFramework
