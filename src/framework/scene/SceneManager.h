/*
 * Declares the scene module's lists and the steps that move requests between them. Asking for a
 * load or an unload only changes the lists, and `Update` later does the work through
 * `ReleaseScenes` or `StartScenes`. The latter hands requests to `Start`, and `OnSceneLoaded`
 * passes a scene to the helper once its load has succeeded.
 */
#pragma once

#include "framework/asset/IAssetManager.h"
#include "framework/base/FrameworkModule.h"
#include "framework/scene/ISceneManager.h"
#include "framework/scene/SceneHandle.h"

namespace Framework::Scene {

/// The scene module.
class SceneManager final : public FrameworkModule, public ISceneManager, public IUpdateModule {
public:
    void SetSceneHelper(std::shared_ptr<ISceneHelper> sceneHelper) override { mSceneHelper = std::move(sceneHelper); }

    bool IsLoaded(const std::string& sceneName) const override;
    const std::vector<SceneInfo>& GetAllLoadedSceneInfo() override;
    void UnloadScene(const Handle& sceneHandle) override;
    void UnloadScene(const std::string& assetName) override;
    bool UnSuspend(const std::string& assetName) override;
    void SetActiveScene(const Handle& sceneHandle) override;
    void SetActiveScene(const std::string& assetName) override;

private:
    using List = std::vector<std::shared_ptr<SceneHandle>>;

    Handle Request(const std::string& packageName, const std::string& sceneName, LoadSceneMode loadSceneMode,
                   bool suspendLoad, Base::Any userData) override;
    Handle Request(const std::string& sceneName, LoadSceneMode loadSceneMode, bool suspendLoad,
                   Base::Any userData) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    List StartedScenes(const std::string& name) const;
    std::shared_ptr<ISceneHelper> SceneHelper() const;
    void ReleaseScenes();
    void StartScenes();
    void Start(const std::shared_ptr<SceneHandle>& scene);
    void OnSceneLoaded(Asset::AssetHandle& load);

    // May be null. A finished load is then not announced, while making a loaded scene active
    // throws.
    std::shared_ptr<ISceneHelper> mSceneHelper;
    // Listeners may change any of these lists, so the steps walk copies.
    List mSceneToLoad;
    // In the order of their start, whether still loading, done or failed.
    List mScenes;
    // Given back, oldest first. A request given back while queued stands both here and in
    // `mSceneToLoad`.
    List mSceneToRelease;
    std::vector<SceneInfo> mCacheSceneInfos;
};

}  // namespace Framework::Scene
