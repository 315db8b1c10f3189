#include "engine_framework/object_pool/ObjectPoolManagerExtension.h"

#include <algorithm>
#include <map>

#include "base/Immortal.h"
#include "engine_framework/asset/GameObjectLoader.h"
#include "engine_framework/common/PersistGameObjectComponent.h"

namespace EngineFramework::ObjectPoolManagerExtension {
namespace {

using Framework::ObjectPool::IObjectPoolManager;
using LoaderRef = Base::Ref<GameObjectLoader>;
using Instance = std::shared_ptr<Engine::SceneObject>;

// The preloads of one call.
struct Preload {
    void FinishPool(int count) {
        currentCount += count;
        const bool isLast = --pendingPools == 0;
        if (progress) progress(totalCount > 0 ? static_cast<float>(currentCount) / static_cast<float>(totalCount) : 1);
        if (isLast && success) success();
    }

    Base::Action success;
    Base::Delegate<void(float)> progress;
    int pendingPools = 0;
    std::int64_t totalCount = 0;
    std::int64_t currentCount = 0;
};

std::map<std::string, LoaderRef>& AllLoaders() {
    static Base::Immortal<std::map<std::string, LoaderRef>> loaders;
    return *loaders;
}

LoaderRef LoaderFor(const PoolInfo& info) {
    auto& loader = AllLoaders()[info.Name()];
    if (loader) return loader;
    loader = Engine::SceneObject::Create(info.Name())->AddComponent<GameObjectLoader>();
    loader->SetPackageName(info.PackageName());
    loader->SetAssetName(info.AssetName());
    loader->SetMaxTimeSlice(info.TimeSlice());
    loader->Owner().AddComponent<PersistGameObjectComponent>();
    return loader;
}

std::shared_ptr<GameObjectPool> CreatePool(IObjectPoolManager& manager, const PoolInfo& info, const LoaderRef& loader) {
    return manager.CreateObjectPool<Engine::SceneObject>(
        info.Name(), false, info.Capacity(), [loader] { return loader ? loader->Instantiate().Lock() : nullptr; },
        [](const std::string&, const Instance& obj) {
            if (obj->IsAlive()) obj->Destroy();
        },
        [](const std::string&, const Instance& obj) { obj->SetActive(true); },
        [loader](const std::string&, const Instance& obj) {
            if (loader && obj->IsAlive()) obj->Transform().SetParent(loader->Transform());
            if (obj->IsAlive()) obj->SetActive(false);
        });
}

// What the factory has made in the meantime is under the loader too, and may be in use.
void RegisterChildren(GameObjectPool& pool, GameObjectLoader& loader) {
    for (const auto& child : loader.Transform().Children()) {
        if (!child || pool.Contains(child->Owner())) continue;
        pool.Register(Base::Share(child->Owner()), false);
        child->Owner().SetActive(false);
    }
}

void StartPreload(const std::shared_ptr<Preload>& preload, const Base::Ref<GameObjectPool>& pool,
                  const LoaderRef& loader, int count) {
    ++preload->pendingPools;
    preload->totalCount += count;
    loader->InstantiateAsync(count);
    loader->Completed().Add([preload, pool, loader, count] {
        // Dropped first, since the callbacks may start another preload on this loader.
        if (loader) loader->SetCompleteCallback(nullptr);
        if (pool && loader) RegisterChildren(*pool.Lock(), *loader);
        preload->FinishPool(count);
    });
}

}  // namespace

void CreateGameObjectPool(IObjectPoolManager& objectPoolManager, const std::vector<PoolInfo>& poolInfos,
                          Base::Action success, Base::Delegate<void(float)> progress) {
    const auto preload = std::make_shared<Preload>(Preload{std::move(success), std::move(progress)});
    for (const auto& info : poolInfos) {
        if (objectPoolManager.HasObjectPool<Engine::SceneObject>(info.Name())) continue;
        const auto loader = LoaderFor(info);
        const auto pool = CreatePool(objectPoolManager, info, loader);
        if (info.PreLoad()) StartPreload(preload, pool, loader, std::max(info.Capacity(), 0));
    }
    if (preload->pendingPools == 0 && preload->success) preload->success();
}

void DestroyGameObjectPool(IObjectPoolManager& objectPoolManager, std::shared_ptr<GameObjectPool> pool) {
    if (!pool) return;
    objectPoolManager.DestroyObjectPool(pool);
    const auto entry = AllLoaders().extract(pool->Name());
    if (entry && entry.mapped()) entry.mapped()->Owner().Destroy();
}

void Destroy() {
    for (const auto& [name, loader] : std::exchange(AllLoaders(), {})) {
        if (loader) loader->Owner().Destroy();
    }
}

}  // namespace EngineFramework::ObjectPoolManagerExtension
