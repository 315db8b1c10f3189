#pragma once

#include <string>
#include <vector>

#include "engine_framework/common/EngineFrameworkComponent.h"

namespace EngineFramework {

/// One group of settings, and the class of its backend.
class EngineSettingConfig {
public:
    const std::string& Name() const { return mName; }
    const std::string& HelperTypeName() const { return mHelperTypeName; }

private:
    std::string mName;
    std::string mHelperTypeName;

    BOOST_DESCRIBE_CLASS(EngineSettingConfig, (), (), (), (mName, mHelperTypeName))
};

/// Creates the settings module and its groups.
class SettingComponent final : public EngineFrameworkComponent {
private:
    void OnInit() override;

    std::vector<EngineSettingConfig> mSettingConfigs;

    BOOST_DESCRIBE_CLASS(SettingComponent, (), (), (), (mSettingConfigs))
};

}  // namespace EngineFramework
