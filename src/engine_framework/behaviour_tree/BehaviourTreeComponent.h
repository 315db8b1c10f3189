#pragma once

#include <string>

#include "engine_framework/common/EngineFrameworkComponent.h"

namespace EngineFramework {

/// Creates the behaviour-tree module and installs its backend.
class BehaviourTreeComponent final : public EngineFrameworkComponent {
private:
    void OnInit() override;

    std::string mBehaviourTreeHelperTypeName = "EngineFramework.BehaviourTreeHelper";

    BOOST_DESCRIBE_CLASS(BehaviourTreeComponent, (), (), (), (mBehaviourTreeHelperTypeName))
};

}  // namespace EngineFramework
