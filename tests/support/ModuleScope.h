#pragma once

#include "engine_framework/common/GameEntry.h"
#include "support/AssetScope.h"

namespace Tests {

/// An `AssetScope` with one more module, which an entry object has started from its component and ticks in the engine's
/// frames. `component` is that component's JSON, and `children` the objects below it.
class ModuleScope : public AssetScope {
public:
    ModuleScope(const SourceFiles& files, std::string_view component, std::string_view children = {})
        : AssetScope(files) {
        const auto entry = EngineScope::Make(Base::Format(R"({{"components": [
            {{"type": "EngineFramework.GameEntry", "_components": ["@Module"],
              "_privacyPolicyRoot": "@Module", "_sdkRoot": "@Module", "_gameRoot": "@Module"}},
            {{"type": "EngineFramework.GameEntryMessageReceiver"}},
            {{"type": "EngineFramework.PersistGameObjectComponent"}}],
            "children": [{{"name": "Module", "components": [{0}], "children": [{1}]}}]}})",
                                                          component, children));
        engine.RunFrame();
        entry->Send("OnSDKInitFinish");
        engine.RunFrame();
        framework.TakeLog();
        if (!Framework::FrameworkManager::IsValid()) throw std::logic_error("The module did not start.");
    }
};

}  // namespace Tests
