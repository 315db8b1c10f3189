#pragma once

#include "engine_framework/asset/Loaders.h"
#include "engine_framework/localization/Localized.h"

// Loaders whose asset name is the plain one, and whose file follows the language.
namespace EngineFramework {

template <class Loader>
class LocalizedLoader : public Localized<Loader> {
    std::string FileOf(const std::string& assetName) const final { return this->InCurrentLanguage(assetName); }
    void OnLanguageChanged() final { this->Reload(); }
};

class LocalizationRawImage final : public LocalizedLoader<RawImageLoader> {
    BOOST_DESCRIBE_CLASS(LocalizationRawImage, (RawImageLoader), (), (), ())
};

class LocalizationSpriteAtlas final : public LocalizedLoader<SpriteAtlasLoader> {
    BOOST_DESCRIBE_CLASS(LocalizationSpriteAtlas, (SpriteAtlasLoader), (), (), ())
};

}  // namespace EngineFramework
