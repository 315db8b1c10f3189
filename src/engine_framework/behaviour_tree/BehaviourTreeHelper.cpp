#include "engine_framework/behaviour_tree/BehaviourTreeHelper.h"

#include "engine_framework/config/ConfigAssets.h"
#include "framework/behaviour_tree/BehaviourTreeConfig.h"
#include "framework/reference_pool/ReferencePool.h"

namespace EngineFramework {

using Framework::BehaviourTree::BehaviourTreeConfig;

BehaviourTreeHelper::ConfigPtr BehaviourTreeHelper::LoadConfig(const std::string& packageName,
                                                               const std::string& assetName) {
    return ConfigAssets::Load(packageName, assetName, &BehaviourTreeConfig::Create).Cast<ConfigPtr>();
}

void BehaviourTreeHelper::LoadConfigAsync(const std::string& packageName, const std::string& assetName,
                                          Framework::Config::LoadSuccess<ConfigPtr> success,
                                          Framework::Config::LoadFailure failure) {
    auto deliver = [success = std::move(success)](const std::string& package, const std::string& asset,
                                                  const Base::Any& loaded) {
        auto config = loaded.Cast<ConfigPtr>();
        success ? success(package, asset, std::move(config)) : Framework::ReferencePool::Release(std::move(config));
    };
    ConfigAssets::LoadAsync(packageName, assetName, &BehaviourTreeConfig::Create, std::move(deliver),
                            std::move(failure));
}

}  // namespace EngineFramework
