#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine_framework/asset/GameObjectRef.h"
#include "framework/asset/IAssetManager.h"
#include "framework/base/FrameworkManager.h"

namespace EngineFramework {

/// Makes instances of one template, which it keeps loaded while it lives: one at once, or batches spread over frames,
/// the newest batch first. It keeps no track of what it has made. Without a parent given, that is its own transform.
class GameObjectLoader final : public Engine::Component {
public:
    /// A batch that waits. Pooled.
    class InstantiateGameObjectInfo final : public Framework::IReference {
    public:
        static std::shared_ptr<InstantiateGameObjectInfo> Create(int count, Base::Ref<Engine::Transform> parent,
                                                                 Engine::Vector3 localPosition,
                                                                 Engine::Quaternion localRotation);

        /// The instances that are still to make.
        int Count() const { return mCount; }
        void SetCount(int count) { mCount = count; }
        const Base::Ref<Engine::Transform>& Parent() const { return mParent; }
        Engine::Vector3 LocalPosition() const { return mLocalPosition; }
        Engine::Quaternion LocalRotation() const { return mLocalRotation; }

        void Clear() override { mParent = nullptr; }

    private:
        int mCount = 0;
        Base::Ref<Engine::Transform> mParent;
        Engine::Vector3 mLocalPosition{0};
        Engine::Quaternion mLocalRotation = Engine::NoRotation;
    };

    /// A loader that was never active gets no `OnDestroy`.
    ~GameObjectLoader() override { OnDestroy(); }

    // Each can be set once. Without a package name, the asset module is asked for it.
    const std::string& PackageName() const { return mPackageName; }
    void SetPackageName(std::string packageName);
    const std::string& AssetName() const { return mAssetName; }
    void SetAssetName(std::string assetName);

    /// A frame starts no further instance once it has spent this many milliseconds on them.
    std::int64_t MaxTimeSlice() const { return mMaxTimeSlice; }
    void SetMaxTimeSlice(std::int64_t milliseconds) { mMaxTimeSlice = milliseconds; }

    bool IsComplete() const { return mInstantiateQueue.empty(); }
    /// Raised whenever the last batch is done, which it never is when the template fails to load.
    Base::Multicast<void()>& Completed() { return mCompleted; }
    /// Replaces all listeners. Null leaves none.
    void SetCompleteCallback(Base::Action callback);

    /// One instance now. Throws when the template can not be loaded.
    Base::Ref<Engine::SceneObject> Instantiate() { return Instantiate(Transform()); }
    Base::Ref<Engine::SceneObject> Instantiate(const Base::Ref<Engine::Transform>& parent,
                                               Engine::Vector3 localPosition = Engine::Vector3(0),
                                               Engine::Quaternion localRotation = Engine::NoRotation);

    /// Loads the template now, and queues a batch. A batch whose parent is destroyed is dropped.
    void Instantiate(int count) { Instantiate(count, Transform()); }
    void Instantiate(int count, const Base::Ref<Engine::Transform>& parent,
                     Engine::Vector3 localPosition = Engine::Vector3(0),
                     Engine::Quaternion localRotation = Engine::NoRotation);

    /// Queues a batch, and loads the template in the background.
    void InstantiateAsync(int count = 0) { InstantiateAsync(count, Transform()); }
    void InstantiateAsync(int count, const Base::Ref<Engine::Transform>& parent,
                          Engine::Vector3 localPosition = Engine::Vector3(0),
                          Engine::Quaternion localRotation = Engine::NoRotation);

private:
    void OnFrame() override;
    void OnDestroy() override;

    const std::string& ResolvePackageName();
    void LoadNow();
    void Hold(std::shared_ptr<TemplateHandle> handle);
    void DropNewestBatch();

    std::string mPackageName;
    std::string mAssetName;
    std::shared_ptr<TemplateHandle> mHandle;
    Framework::ModuleRef<Framework::Asset::IAssetManager> mAssetManager;
    std::vector<std::shared_ptr<InstantiateGameObjectInfo>> mInstantiateQueue;
    std::int64_t mMaxTimeSlice = std::numeric_limits<std::int64_t>::max();
    Base::Multicast<void()> mCompleted;
};

}  // namespace EngineFramework
