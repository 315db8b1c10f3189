#pragma once

#include <string>
#include <vector>

#include "engine_framework/common/EngineFrameworkComponent.h"

namespace EngineFramework {

/// Creates the flow module, and when it first runs makes the listed flows and starts one. It belongs under the game
/// root, which becomes active only once every module is initialised.
class FlowComponent final : public EngineFrameworkComponent {
private:
    void OnInit() override;
    void OnFirstRun() override;

    std::vector<std::string> mFlowTypeNames;
    std::string mStartFlowTypeName;

    BOOST_DESCRIBE_CLASS(FlowComponent, (), (), (), (mFlowTypeNames, mStartFlowTypeName))
};

}  // namespace EngineFramework
