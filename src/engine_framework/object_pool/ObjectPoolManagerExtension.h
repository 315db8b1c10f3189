#pragma once

#include <memory>
#include <vector>

#include "engine_framework/object_pool/PoolInfo.h"
#include "framework/object_pool/IObjectPoolManager.h"
#include "platform/engine/SceneObject.h"

/// Pools of scene objects that are made from templates. Each has a loader, on an object of the pool's name that
/// survives scene loads, under which the free objects rest inactive. Main thread only.
namespace EngineFramework::ObjectPoolManagerExtension {

using GameObjectPool = Framework::ObjectPool::IObjectPool<Engine::SceneObject>;

/// Creates the pools that do not exist yet. `progress` gets the fraction of the preloaded objects after each pool that
/// preloads. `success` is called once, after the last of those, or inside this call when there is none.
void CreateGameObjectPool(Framework::ObjectPool::IObjectPoolManager& objectPoolManager,
                          const std::vector<PoolInfo>& poolInfos, Base::Action success = nullptr,
                          Base::Delegate<void(float)> progress = nullptr);

/// With its objects and its loader. Null is ignored.
void DestroyGameObjectPool(Framework::ObjectPool::IObjectPoolManager& objectPoolManager,
                           std::shared_ptr<GameObjectPool> pool);

/// Destroys every loader, before a restart. The pools are left to their module.
void Destroy();

}  // namespace EngineFramework::ObjectPoolManagerExtension
