#pragma once

#include <string>

#include "engine_framework/common/EngineFrameworkComponent.h"

namespace EngineFramework {

/// Creates the scene module and installs its backend.
class SceneComponent final : public EngineFrameworkComponent {
private:
    void OnInit() override;

    std::string mSceneHelperTypeName = "EngineFramework.DefaultSceneHelper";

    BOOST_DESCRIBE_CLASS(SceneComponent, (), (), (), (mSceneHelperTypeName))
};

}  // namespace EngineFramework
