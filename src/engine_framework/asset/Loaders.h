#pragma once

#include "engine_framework/asset/AssetLoading.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"
#include "platform/render/SpriteRenderer.h"

// Companions that load an asset from a package into another component, by default the one on their own object.
namespace EngineFramework {

/// Fills an image and a sprite renderer, whichever there is.
template <class Loading>
class SpriteLoaderOf : public LoadingComponent<Engine::Component, Loading> {
protected:
    void OnWake() override {
        this->DefaultToOwn(mImage);
        this->DefaultToOwn(mSpriteRenderer);
        LoadingComponent<Engine::Component, Loading>::OnWake();
    }

private:
    void Show() final {
        if (mImage) mImage->SetSprite(this->LoadedSprite());
        if (mSpriteRenderer) mSpriteRenderer->SetSprite(this->LoadedSprite());
    }

    Base::Ref<Engine::Image> mImage;
    Base::Ref<Engine::SpriteRenderer> mSpriteRenderer;

    BOOST_DESCRIBE_CLASS(SpriteLoaderOf, (Loading), (), (), (mImage, mSpriteRenderer))
};

class SpriteLoader final : public SpriteLoaderOf<SubSpriteLoading> {
    BOOST_DESCRIBE_CLASS(SpriteLoader, (SpriteLoaderOf<SubSpriteLoading>), (), (), ())
};

class SpriteAtlasLoader : public SpriteLoaderOf<AtlasLoading> {
    BOOST_DESCRIBE_CLASS(SpriteAtlasLoader, (SpriteLoaderOf<AtlasLoading>), (), (), ())
};

class RawImageLoader : public LoadingComponent<Engine::Component, WholeAssetLoading<Engine::Texture>> {
protected:
    void OnWake() override {
        DefaultToOwn(mRawImage);
        LoadingComponent::OnWake();
    }

private:
    void Show() final {
        if (mRawImage) mRawImage->SetTexture(Asset());
    }

    Base::Ref<Engine::RawImage> mRawImage;

    BOOST_DESCRIBE_CLASS(RawImageLoader, (WholeAssetLoading<Engine::Texture>), (), (), (mRawImage))
};

class MaterialLoader final : public LoadingComponent<Engine::Component, WholeAssetLoading<Engine::Material>> {
    void OnWake() override {
        DefaultToOwn(mRenderer);
        LoadingComponent::OnWake();
    }
    void Show() override {
        if (mRenderer) mRenderer->SetMaterial(Asset());
    }

    Base::Ref<Engine::Renderer> mRenderer;

    BOOST_DESCRIBE_CLASS(MaterialLoader, (WholeAssetLoading<Engine::Material>), (), (), ())
};

}  // namespace EngineFramework
