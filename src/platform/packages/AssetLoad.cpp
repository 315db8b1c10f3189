/*
 * Picks the objects of the wanted type from a loaded file, and keeps them and the file until
 * abandoned.
 */
#include "platform/packages/AssetLoad.h"

#include "base/Format.h"

namespace Platform::Packages {

void AssetLoad::OnLoaded(Engine::AssetList objects) {
    for (const auto& object : objects) {
        if (mType && !object->GetType().IsAssignableTo(mType)) continue;
        mObjects.push_back(object);
        if (mExtent == Extent::First) break;
    }
    // Only a load of one fails without a match; with `Extent::All` an empty result is fine.
    if (mExtent == Extent::First && mObjects.empty()) {
        return Finish(Base::Format("The asset '{0}' is not a {1}.", Location(), mType));
    }
    mFile = std::move(objects);
    Finish();
}

void AssetLoad::Abandon() {
    mFile.clear();
    mObjects.clear();
    Load::Abandon();
}

}  // namespace Platform::Packages
