#pragma once

#include <string>

#include "base/Bytes.h"
#include "framework/config/CacheHandle.h"

/// Turns a text asset into a config, for the helpers of tables and trees. The asset is released whatever happens.
namespace EngineFramework::ConfigAssets {

/// Throws, or gives null, for bytes that it refuses.
using Parser = Base::Delegate<Base::Any(Base::ByteSpan bytes)>;

/// Throws `FrameworkException` when the asset can not be had, and passes on what `parse` throws.
Base::Any Load(const std::string& packageName, const std::string& assetName, const Parser& parse);
/// Every error ends in `failure`. An empty callback is skipped.
void LoadAsync(const std::string& packageName, const std::string& assetName, Parser parse,
               Framework::Config::LoadSuccess<Base::Any> success, Framework::Config::LoadFailure failure);

}  // namespace EngineFramework::ConfigAssets
