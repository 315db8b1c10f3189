#pragma once

#include <string>

#include "engine_framework/common/EngineFrameworkComponent.h"

namespace EngineFramework {

/// Creates the config module and installs its backend, which has no default: it depends on how the tables are stored.
class ConfigComponent final : public EngineFrameworkComponent {
private:
    void OnInit() override;

    std::string mConfigHelperTypeName;

    BOOST_DESCRIBE_CLASS(ConfigComponent, (), (), (), (mConfigHelperTypeName))
};

}  // namespace EngineFramework
