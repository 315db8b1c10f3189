/*
 * Turns requests for instances into one held template and a stack of batches. Queued requests push
 * a batch and start a load if no handle is held; `OnFrame` then works from the back of the queue
 * until it is empty or the time slice is spent. Handles change hands in `Hold`, which releases the
 * previous one.
 */
#include "engine_framework/asset/GameObjectLoader.h"

#include "framework/log/Log.h"
#include "platform/engine/Time.h"

namespace EngineFramework {
namespace {

void SetOnce(std::string& field, std::string value, std::string_view property) {
    // An empty value leaves the field open, so a later call can still set it.
    if (field.empty()) {
        field = std::move(value);
    } else {
        Framework::Log::Error("Can't repeat set {0} value.", property);
    }
}

void LogFailure(TemplateHandle& handle) {
    if (const auto failure = DescribeFailure(handle); !failure.empty()) Framework::Log::Error(failure);
}

}  // namespace

auto GameObjectLoader::InstantiateGameObjectInfo::Create(int count, Base::Ref<Engine::Transform> parent,
                                                         Engine::Vector3 localPosition,
                                                         Engine::Quaternion localRotation)
    -> std::shared_ptr<InstantiateGameObjectInfo> {
    // A pooled object may carry values from its last use, since `Clear` resets just the parent.
    // All four fields are therefore assigned here.
    auto info = Framework::ReferencePool::Acquire<InstantiateGameObjectInfo>();
    info->mCount = count;
    info->mParent = std::move(parent);
    info->mLocalPosition = localPosition;
    info->mLocalRotation = localRotation;
    return info;
}

void GameObjectLoader::SetPackageName(std::string packageName) {
    SetOnce(mPackageName, std::move(packageName), "PackageName");
}

void GameObjectLoader::SetAssetName(std::string assetName) {
    SetOnce(mAssetName, std::move(assetName), "AssetName");
}

void GameObjectLoader::SetCompleteCallback(Base::Action callback) {
    mCompleted.Clear();
    mCompleted.Add(std::move(callback));
}

Base::Ref<Engine::SceneObject> GameObjectLoader::Instantiate(const Base::Ref<Engine::Transform>& parent,
                                                             Engine::Vector3 localPosition,
                                                             Engine::Quaternion localRotation) {
    LoadNow();
    return InstantiateLoaded(*mHandle, {parent, localPosition, localRotation});
}

void GameObjectLoader::Instantiate(int count, const Base::Ref<Engine::Transform>& parent, Engine::Vector3 localPosition,
                                   Engine::Quaternion localRotation) {
    // With the handle from this call in place, `InstantiateAsync` starts no second load.
    LoadNow();
    InstantiateAsync(count, parent, localPosition, localRotation);
}

void GameObjectLoader::InstantiateAsync(int count, const Base::Ref<Engine::Transform>& parent,
                                        Engine::Vector3 localPosition, Engine::Quaternion localRotation) {
    mInstantiateQueue.push_back(InstantiateGameObjectInfo::Create(count, parent, localPosition, localRotation));
    if (!mHandle) Hold(mAssetManager->LoadAssetAsync<Engine::Template>(ResolvePackageName(), mAssetName));
}

const std::string& GameObjectLoader::ResolvePackageName() {
    // The answer is kept, so after a successful lookup `SetPackageName` counts as a repeat. An
    // empty answer is asked for again next time.
    if (mPackageName.empty()) mPackageName = mAssetManager->GetPackageName(mAssetName);
    return mPackageName;
}

void GameObjectLoader::LoadNow() {
    if (mHandle && mHandle->IsDone()) return;
    // Replaces a background load that is still under way. The new load is requested before `Hold`
    // releases the old handle.
    Hold(mAssetManager->LoadAssetSync<Engine::Template>(ResolvePackageName(), mAssetName));
}

void GameObjectLoader::Hold(std::shared_ptr<TemplateHandle> handle) {
    if (const auto old = std::exchange(mHandle, std::move(handle))) old->Release();
    if (mHandle) mHandle->Completed().Add(&LogFailure);
}

void GameObjectLoader::DropNewestBatch() {
    Framework::ReferencePool::Release(std::move(mInstantiateQueue.back()));
    mInstantiateQueue.pop_back();
}

// The queue is looked at afresh for each instance, whose waking may add a batch or destroy this loader.
void GameObjectLoader::OnFrame() {
    if (IsComplete() || !mHandle || !mHandle->AssetObject()) return;
    const double start = Engine::Time::Real();
    while (!IsComplete()) {
        auto& batch = *mInstantiateQueue.back();
        if (batch.Count() <= 0 || batch.Parent().HasEnded()) {
            DropNewestBatch();
            continue;
        }
        // Checked between instances, so one slow instance can overrun. With a slice of 5, another
        // starts at 4.9 ms but not at 5.0; with 0, none starts. The rest waits for the next frame,
        // and completion is not raised yet.
        if ((Engine::Time::Real() - start) * 1000 >= static_cast<double>(mMaxTimeSlice)) return;
        // Counted before the instance is made, because its waking may destroy this loader and
        // return the batch to its pool.
        batch.SetCount(batch.Count() - 1);
        InstantiateLoaded(*mHandle, {batch.Parent(), batch.LocalPosition(), batch.LocalRotation()});
    }
    // Destroying the loader empties the queue and so ends the loop as well; in that case nothing
    // is raised.
    if (IsAlive()) mCompleted();
}

// Can run twice, the second time from the destructor, which then finds an empty queue and a null
// handle.
void GameObjectLoader::OnDestroy() {
    while (!IsComplete()) DropNewestBatch();
    Hold(nullptr);
}

}  // namespace EngineFramework
