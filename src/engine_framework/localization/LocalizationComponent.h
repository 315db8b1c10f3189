#pragma once

#include <string>

#include "engine_framework/common/EngineFrameworkComponent.h"

namespace EngineFramework {

/// Creates the localization module and installs its file reader.
class LocalizationComponent final : public EngineFrameworkComponent {
    void OnInit() override;

    std::string mLocalizationHelperTypeName = "EngineFramework.DefaultLocalizationHelper";

    BOOST_DESCRIBE_CLASS(LocalizationComponent, (), (), (), (mLocalizationHelperTypeName))
};

}  // namespace EngineFramework
