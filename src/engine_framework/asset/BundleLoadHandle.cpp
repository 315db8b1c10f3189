#include "engine_framework/asset/BundleLoadHandle.h"

#include "framework/reference_pool/ReferencePool.h"

namespace EngineFramework {

void BundleLoadHandle::Adopt(const std::string& packageName, const std::string& assetName,
                             std::shared_ptr<Platform::Packages::Load> load, Base::Any userData) {
    if (!load) throw Base::NullError("The load is null.");
    mPackageName = packageName;
    mAssetName = assetName;
    mUserData = std::move(userData);
    mLoad = std::move(load);
    if (mLoad->IsDone()) return Complete(mLoad->Error());
    // The load holds this handle until it ends, so that listeners run even when the caller kept no pointer.
    mLoad->Completed().Add({this, [self = Base::Share(*this)](Base::Handle& done) { self->Complete(done.Error()); }});
    mLoad->Abandoned().Add({this, &BundleLoadHandle::ResetCompletion});
}

void BundleLoadHandle::Release() {
    if (mLoad) Framework::ReferencePool::Release(Base::Share(*this));
}

void BundleLoadHandle::Clear() {
    const auto load = std::exchange(mLoad, nullptr);
    ResetCompletion();
    mUserData = nullptr;
    if (load) load->Release();
}

}  // namespace EngineFramework
