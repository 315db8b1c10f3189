/*
 * Passes reads on to the wrapped load while there is one, and answers with empty values before
 * `Adopt` and after `Clear`.
 */
#include "framework/asset/ForwardingAssetHandle.h"

#include "framework/reference_pool/ReferencePool.h"

namespace Framework::Asset {
namespace {

// The getters return references, so their fallbacks must outlive the call; a temporary would
// dangle.
const std::string NoName;
const Base::Any NoUserData;

}  // namespace

const std::string& ForwardingAssetHandle::PackageName() const {
    return mLoad ? mLoad->PackageName() : NoName;
}

const std::string& ForwardingAssetHandle::AssetName() const {
    return mLoad ? mLoad->AssetName() : NoName;
}

const Base::Any& ForwardingAssetHandle::UserData() const {
    return mLoad ? mLoad->UserData() : NoUserData;
}

Base::Any ForwardingAssetHandle::SubAsset(std::string_view assetName) const {
    return mLoad ? mLoad->SubAsset(assetName) : Base::Any();
}

std::vector<Base::Any> ForwardingAssetHandle::SubAssets() const {
    return mLoad ? mLoad->SubAssets() : std::vector<Base::Any>();
}

void ForwardingAssetHandle::Adopt(std::shared_ptr<AssetHandle> load) {
    // Set before the listener is added: a load that is already done may call it at once, and
    // `OnLoaded` listeners may read the asset through `mLoad`.
    mLoad = std::move(load);
    // The load holds this handle until it ends, so that listeners run even when the caller kept no pointer.
    mLoad->CompletedCallback().Add({this, [self = Base::Share(*this)](AssetHandle& done) { self->OnLoaded(done); }});
}

void ForwardingAssetHandle::Release() {
    if (IsAlive()) ReferencePool::Release(Base::Share(*this));
}

void ForwardingAssetHandle::Clear() {
    ResetCompletion();
    // Emptied before the release, so a second `Clear` finds nothing to release.
    if (const auto load = std::exchange(mLoad, nullptr)) load->Release();
}

}  // namespace Framework::Asset
