#pragma once

#include "engine_framework/asset/AssetLoading.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"

// Canvas images that load their own picture from a package.
namespace EngineFramework {

class TuImage final : public LoadingComponent<Engine::Image, SubSpriteLoading> {
    void Show() override { SetSprite(LoadedSprite()); }

    BOOST_DESCRIBE_CLASS(TuImage, (Engine::Image, SubSpriteLoading), (), (), ())
};

class TuImageSpriteAtlas final : public LoadingComponent<Engine::Image, AtlasLoading> {
    void Show() override { SetSprite(LoadedSprite()); }

    BOOST_DESCRIBE_CLASS(TuImageSpriteAtlas, (Engine::Image, AtlasLoading), (), (), ())
};

class TuRawImage final : public LoadingComponent<Engine::RawImage, WholeAssetLoading<Engine::Texture>> {
    void Show() override { SetTexture(Asset()); }

    BOOST_DESCRIBE_CLASS(TuRawImage, (Engine::RawImage, WholeAssetLoading<Engine::Texture>), (), (), ())
};

}  // namespace EngineFramework
