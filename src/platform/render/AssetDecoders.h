#pragma once

#include "platform/engine/Asset.h"

// The readers of this library's files. Each format is shown beside the class that it makes.
namespace Engine {

AssetList DecodeImage(AssetFile& file);
std::shared_ptr<void> PrepareImage(Base::Bytes bytes);
AssetList DecodeSprite(AssetFile& file);
AssetList DecodeAtlas(AssetFile& file);
AssetList DecodeMesh(AssetFile& file);
AssetList DecodeShader(AssetFile& file);
AssetList DecodeShaderVariants(AssetFile& file);
AssetList DecodeMaterial(AssetFile& file);
AssetList DecodeProfile(AssetFile& file);

}  // namespace Engine
