#pragma once

#include "framework/behaviour_tree/IBehaviourTreeManager.h"

namespace EngineFramework {

/// Parses tree configs from text assets.
class BehaviourTreeHelper final : public Framework::BehaviourTree::IBehaviourTreeHelper {
public:
    ConfigPtr LoadConfig(const std::string& packageName, const std::string& assetName) override;
    void LoadConfigAsync(const std::string& packageName, const std::string& assetName,
                         Framework::Config::LoadSuccess<ConfigPtr> success,
                         Framework::Config::LoadFailure failure) override;
    void Destroy() override {}
};

}  // namespace EngineFramework
