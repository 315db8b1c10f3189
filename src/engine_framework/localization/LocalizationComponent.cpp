#include "engine_framework/localization/LocalizationComponent.h"

#include "framework/localization/ILocalizationManager.h"

namespace EngineFramework {

void LocalizationComponent::OnInit() {
    using namespace Framework::Localization;
    const auto localization = CreateModule<ILocalizationManager>("Localization manager is invalid.");
    if (!localization) return;
    localization->SetLocalizationHelper(
        CreateHelper<ILocalizationHelper>(mLocalizationHelperTypeName, "Create LocalizationHelper failed."));
}

}  // namespace EngineFramework
