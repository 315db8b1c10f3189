/*
 * Keeps one asset handle in step with the names a component asks for. Each request fills its gaps
 * from the stored names, then reuses the held handle or swaps it for a new load, and shows the
 * result from the completion callback. The sprite variants differ in what they load and in how
 * they pick the sprite out of it.
 */
#include "engine_framework/asset/AssetLoading.h"

namespace EngineFramework {

using Framework::Asset::AssetHandle;

void AssetLoading::StartLoading() {
    mInited = true;
    if (mAutoLoad) Request({}, nullptr);
}

void AssetLoading::StopLoading() {
    mInited = false;
    // The member is emptied first, so code that runs during the release finds no handle.
    if (const auto handle = std::exchange(mHandle, nullptr)) handle->Release();
}

void AssetLoading::Reload() {
    if (!mPackageName.empty()) Request({}, nullptr);
}

void AssetLoading::Request(const Names& names, const Base::Action& complete) {
    auto packageName = names.packageName.value_or(mPackageName);
    const auto assetName = names.assetName.value_or(mAssetName);
    const auto spriteName = names.spriteName.value_or(mSpriteName);
    const auto store = [&] {
        mPackageName = packageName;
        mAssetName = assetName;
        mSpriteName = spriteName;
    };
    if (!mInited) return store();

    if (assetName.empty() || (NeedsSpriteName() && spriteName.empty())) return;
    const auto file = FileOf(assetName);
    // Only a package name that was left out is looked up. One that was given as empty ends the
    // request below.
    if (!names.packageName && packageName.empty()) packageName = mAssetManager->GetPackageName(file);
    if (packageName.empty()) return;

    const bool isSameFile = mHandle && mHandle->AssetName() == file && mHandle->PackageName() == packageName;
    if (isSameFile && spriteName == mSpriteName) {
        if (complete) complete();
        return;
    }
    // Only a finished handle of the same file is kept for another sprite; one still loading is
    // replaced.
    if (!isSameFile || !mHandle->IsDone()) {
        if (const auto old = std::exchange(mHandle, nullptr)) old->Release();
        mHandle = LoadFile(packageName, file);
    }
    // Must come before the callback is added, since showing a sprite reads the stored sprite name.
    store();
    const auto onLoaded = [this, complete](AssetHandle&) {
        Show();
        if (complete) complete();
    };
    mHandle->CompletedCallback().Add({this, onLoaded});
}

std::shared_ptr<Engine::Sprite> SubSpriteLoading::LoadedSprite() const {
    const auto handle = AssetHandle();
    return handle ? handle->GetSubAssetObject<Engine::Sprite>(mSpriteName) : nullptr;
}

std::shared_ptr<Framework::Asset::AssetHandle> SubSpriteLoading::LoadFile(const std::string& packageName,
                                                                          const std::string& file) {
    return AsyncLoad() ? mAssetManager->LoadSubAssetAsync<Engine::Sprite>(packageName, file)
                       : mAssetManager->LoadSubAssetSync<Engine::Sprite>(packageName, file);
}

std::shared_ptr<Engine::Sprite> AtlasLoading::LoadedSprite() const {
    const auto atlas = Asset();
    return atlas ? atlas->Find(mSpriteName) : nullptr;
}

std::shared_ptr<Framework::Asset::AssetHandle> AtlasLoading::LoadFile(const std::string& packageName,
                                                                      const std::string& file) {
    return LoadWhole<Engine::SpriteAtlas>(packageName, file);
}

}  // namespace EngineFramework
