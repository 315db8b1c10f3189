#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/NameArgument.h"
#include "framework/asset/IAssetManager.h"
#include "framework/base/FrameworkManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"

namespace EngineFramework {

/// The part of a component that loads what it shows, and holds that one asset until it loads another or is destroyed.
///
/// Before the component wakes, `Load` only stores the names, which `mAutoLoad` then loads. A package name that is not
/// given is the stored one, or else is looked up and stored. Without complete names nothing happens, and a failed load
/// shows nothing. `complete` runs once the asset is shown, and at once when the same names were asked for last.
class AssetLoading : public virtual Base::Object {
public:
    virtual bool AsyncLoad() const { return mAsynLoad; }
    virtual void SetAsyncLoad(bool asyncLoad) { mAsynLoad = asyncLoad; }

protected:
    /// What is not given is as stored.
    struct Names {
        std::optional<std::string> packageName;
        std::optional<std::string> assetName;
        std::optional<std::string> spriteName;
    };

    void StartLoading();
    void StopLoading();

    void Request(const Names& names, const Base::Action& complete);
    /// Loads the stored names again when they now mean another file.
    void Reload();

    template <class T>
    std::shared_ptr<Framework::Asset::IAssetHandle<T>> HandleAs() const {
        return std::static_pointer_cast<Framework::Asset::IAssetHandle<T>>(mHandle);
    }
    template <class T>
    std::shared_ptr<T> AssetAs() const {
        return mHandle ? mHandle->Object().Share<T>() : nullptr;
    }
    template <class T>
    std::shared_ptr<Framework::Asset::AssetHandle> LoadWhole(const std::string& packageName, const std::string& file) {
        return AsyncLoad() ? mAssetManager->LoadAssetAsync<T>(packageName, file)
                           : mAssetManager->LoadAssetSync<T>(packageName, file);
    }

    Framework::ModuleRef<Framework::Asset::IAssetManager> mAssetManager;
    bool mAsynLoad = false;
    std::string mSpriteName;

private:
    virtual std::shared_ptr<Framework::Asset::AssetHandle> LoadFile(const std::string& packageName,
                                                                    const std::string& file) = 0;
    /// Puts what the handle now gives into the target.
    virtual void Show() = 0;
    virtual bool NeedsSpriteName() const { return false; }
    virtual std::string FileOf(const std::string& assetName) const { return assetName; }

    bool mAutoLoad = false;
    std::string mPackageName;
    std::string mAssetName;
    bool mInited = false;
    std::shared_ptr<Framework::Asset::AssetHandle> mHandle;

    BOOST_DESCRIBE_CLASS(AssetLoading, (), (), (), (mAutoLoad, mPackageName, mAssetName))
};

/// Loads a texture or a material.
template <class T>
class WholeAssetLoading : public AssetLoading {
public:
    std::shared_ptr<Framework::Asset::IAssetHandle<T>> AssetHandle() const { return HandleAs<T>(); }
    std::shared_ptr<T> Asset() const { return AssetAs<T>(); }

    void Load(Base::NameArgument assetName, const Base::Action& complete = nullptr) {
        Request({.assetName = assetName.value}, complete);
    }
    void Load(Base::NameArgument packageName, Base::NameArgument assetName, const Base::Action& complete = nullptr) {
        Request({packageName.value, assetName.value}, complete);
    }

private:
    std::shared_ptr<Framework::Asset::AssetHandle> LoadFile(const std::string& packageName,
                                                            const std::string& file) final {
        return LoadWhole<T>(packageName, file);
    }

    BOOST_DESCRIBE_CLASS(WholeAssetLoading, (AssetLoading), (), (mAsynLoad), ())
};

/// Loads one sprite of a file that has several. Another sprite of the loaded file is shown without a load.
class SpriteLoading : public AssetLoading {
public:
    void Load(Base::NameArgument spriteName, const Base::Action& complete = nullptr) {
        Request({.spriteName = spriteName.value}, complete);
    }
    void Load(Base::NameArgument assetName, Base::NameArgument spriteName, const Base::Action& complete = nullptr) {
        Request({.assetName = assetName.value, .spriteName = spriteName.value}, complete);
    }
    void Load(Base::NameArgument packageName, Base::NameArgument assetName, Base::NameArgument spriteName,
              const Base::Action& complete = nullptr) {
        Request({packageName.value, assetName.value, spriteName.value}, complete);
    }

private:
    bool NeedsSpriteName() const final { return true; }

    BOOST_DESCRIBE_CLASS(SpriteLoading, (AssetLoading), (), (mSpriteName), ())
};

/// Takes the sprite from the sub-objects of any asset.
class SubSpriteLoading : public SpriteLoading {
public:
    std::shared_ptr<Framework::Asset::IAssetHandle<Engine::Sprite>> AssetHandle() const {
        return HandleAs<Engine::Sprite>();
    }
    std::shared_ptr<Engine::Sprite> Asset() const { return LoadedSprite(); }

protected:
    std::shared_ptr<Engine::Sprite> LoadedSprite() const;

private:
    std::shared_ptr<Framework::Asset::AssetHandle> LoadFile(const std::string& packageName,
                                                            const std::string& file) final;

    BOOST_DESCRIBE_CLASS(SubSpriteLoading, (SpriteLoading), (), (mAsynLoad), ())
};

/// Takes the sprite from an atlas.
class AtlasLoading : public SpriteLoading {
public:
    bool AsyncLoad() const final { return mAsyncLoad; }
    void SetAsyncLoad(bool asyncLoad) final { mAsyncLoad = asyncLoad; }

    std::shared_ptr<Framework::Asset::IAssetHandle<Engine::SpriteAtlas>> AssetHandle() const {
        return HandleAs<Engine::SpriteAtlas>();
    }
    std::shared_ptr<Engine::SpriteAtlas> Asset() const { return AssetAs<Engine::SpriteAtlas>(); }

protected:
    std::shared_ptr<Engine::Sprite> LoadedSprite() const;

private:
    std::shared_ptr<Framework::Asset::AssetHandle> LoadFile(const std::string& packageName,
                                                            const std::string& file) final;

    bool mAsyncLoad = false;  // The atlas components' scene files spell it out.

    BOOST_DESCRIBE_CLASS(AtlasLoading, (SpriteLoading), (), (), (mAsyncLoad))
};

/// A `Host` component whose `Loading` lasts from its waking to its destruction. An object holds one of each class.
template <class Host, class Loading>
class LoadingComponent : public Host, public Loading, public Engine::OnePerObject {
protected:
    void OnWake() override {
        Host::OnWake();
        this->StartLoading();
    }
    void OnDestroy() override {
        this->StopLoading();
        Host::OnDestroy();
    }

    /// A target that is not set is the one on the same object, if any.
    template <class Target>
    void DefaultToOwn(Base::Ref<Target>& target) const {
        if (!target) target = this->Owner().template GetComponent<Target>();
    }
};

}  // namespace EngineFramework
