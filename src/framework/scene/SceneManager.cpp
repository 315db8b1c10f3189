/*
 * Takes scene requests from a queue through their load to their release. A request waits in
 * `mSceneToLoad`, moves to `mScenes` when its load starts, and is put in `mSceneToRelease` when it
 * is given back. A frame with anything to release starts nothing, so a new main scene begins only
 * once the started scenes before it are gone. Completing a request may run listeners that call
 * back into the module, which is why those steps copy or empty a list before walking it.
 */
#include "framework/scene/SceneManager.h"

#include <algorithm>
#include <ranges>

#include "framework/base/FrameworkManager.h"
#include "framework/log/Log.h"

namespace Framework::Scene {
namespace {

std::shared_ptr<Asset::IAssetManager> RequireAssets() {
    auto assets = FrameworkManager::GetManager<Asset::IAssetManager>();
    if (!assets) throw FrameworkException("AssetManager is undefined.");
    return assets;
}

SceneStatus StatusOf(const ISceneHandle& scene) {
    // The error is tested first, since a failed load is done as well. An unfinished suspended load
    // reads as `Suppended` at 0.9, and as `Loading` at 0.5.
    if (!scene.Error().empty()) return SceneStatus::Error;
    if (scene.IsDone()) return SceneStatus::Loaded;
    return scene.SuppendedLoad() && scene.CanUnSuppended() ? SceneStatus::Suppended : SceneStatus::Loading;
}

void FailOvertaken(SceneHandle& scene) {
    scene.Fail(Base::Format("Load scene '{0}' failed error: a later main scene replaced it.", scene.Name()));
}

}  // namespace

ISceneManager::Handle SceneManager::Request(const std::string& packageName, const std::string& sceneName,
                                            LoadSceneMode loadSceneMode, bool suspendLoad, Base::Any userData) {
    // Throws before anything is queued when there is no asset module.
    RequireAssets();
    return mSceneToLoad.emplace_back(SceneHandle::Create(
        nullptr, packageName, sceneName, loadSceneMode == LoadSceneMode::Single, suspendLoad, std::move(userData)));
}

ISceneManager::Handle SceneManager::Request(const std::string& sceneName, LoadSceneMode loadSceneMode, bool suspendLoad,
                                            Base::Any userData) {
    const auto packageName = RequireAssets()->GetPackageName(sceneName);
    if (!packageName.empty()) return Request(packageName, sceneName, loadSceneMode, suspendLoad, std::move(userData));
    Log::Error("Load scene '{0}' failed error: package name is invalid.", sceneName);
    return nullptr;
}

bool SceneManager::IsLoaded(const std::string& sceneName) const {
    return std::ranges::any_of(mScenes,
                               [&](const auto& scene) { return scene->Name() == sceneName && scene->IsDone(); });
}

const std::vector<SceneInfo>& SceneManager::GetAllLoadedSceneInfo() {
    const auto add = [&](const ISceneHandle& scene, SceneStatus status) {
        mCacheSceneInfos.emplace_back(scene.Name(), scene.IsMainScene(), status);
    };
    mCacheSceneInfos.clear();
    for (const auto& scene : mScenes) add(*scene, StatusOf(*scene));
    for (const auto& scene : mSceneToRelease | std::views::reverse) add(*scene, SceneStatus::UnLoading);
    for (const auto& scene : mSceneToLoad | std::views::reverse) add(*scene, StatusOf(*scene));
    return mCacheSceneInfos;
}

void SceneManager::UnloadScene(const Handle& sceneHandle) {
    auto scene = std::dynamic_pointer_cast<SceneHandle>(sceneHandle);
    if (!scene) return;
    RequireAssets();
    // One in neither list is released already, or is from before a restart.
    if (!std::erase(mScenes, scene) && !std::ranges::count(mSceneToLoad, scene)) return;
    // A queued request stays in `mSceneToLoad` until its release, so a second call gets this far
    // and must not add it twice.
    if (!std::ranges::count(mSceneToRelease, scene)) mSceneToRelease.push_back(std::move(scene));
}

void SceneManager::UnloadScene(const std::string& assetName) {
    if (const auto scenes = StartedScenes(assetName); !scenes.empty()) UnloadScene(scenes.front());
}

bool SceneManager::UnSuspend(const std::string& assetName) {
    for (const auto& scene : StartedScenes(assetName)) {
        if (scene->CanUnSuppended()) {
            scene->UnSuspend();
        } else {
            Log::Error("Current scene can't unsupend, please wait progress is percent 90.");
        }
    }
    return true;
}

void SceneManager::SetActiveScene(const Handle& sceneHandle) {
    if (sceneHandle && sceneHandle->IsDone()) SceneHelper()->SetActiveScene(*sceneHandle);
}

void SceneManager::SetActiveScene(const std::string& assetName) {
    for (const auto& scene : StartedScenes(assetName)) SetActiveScene(scene);
}

void SceneManager::Update(float, float) {
    // A suspended load short of 0.9 stays in this list and is tried again each frame, and no new
    // load starts until it is released.
    if (!mSceneToRelease.empty()) return ReleaseScenes();
    if (!mSceneToLoad.empty()) StartScenes();
}

void SceneManager::Shutdown() {
    for (auto* list : {&mScenes, &mSceneToLoad, &mSceneToRelease}) {
        // The list is emptied before the walk. Requests still open drop their listeners without an
        // error, and their loads are not released here.
        for (const auto& scene : std::exchange(*list, {})) {
            if (!scene->IsDone()) scene->Abandon();
        }
    }
    mCacheSceneInfos.clear();
    if (const auto helper = std::exchange(mSceneHelper, nullptr)) helper->Destroy();
}

SceneManager::List SceneManager::StartedScenes(const std::string& name) const {
    RequireAssets();
    auto scenes = mScenes;
    std::erase_if(scenes, [&](const auto& scene) { return scene->Name() != name; });
    return scenes;
}

std::shared_ptr<ISceneHelper> SceneManager::SceneHelper() const {
    if (!mSceneHelper) throw FrameworkException("SceneHelper is invalid.");
    return mSceneHelper;
}

void SceneManager::ReleaseScenes() {
    // Of A, B and C, given back in that order, C goes first.
    for (const auto& scene : List(mSceneToRelease.rbegin(), mSceneToRelease.rend())) {
        // A load that has failed never gets as far as 0.9, and must not hold up the queue.
        if (scene->SuppendedLoad() && scene->IsValid() && !scene->AssetHandle()->IsDone()) {
            if (!scene->CanUnSuppended()) continue;
            scene->UnSuspend();
        }
        // One given back while still queued must leave this list too, or it would be started after
        // its release.
        std::erase(mSceneToLoad, scene);
        std::erase(mSceneToRelease, scene);
        scene->ReleaseInternal();
    }
}

void SceneManager::StartScenes() {
    std::shared_ptr<SceneHandle> main;
    for (const auto& scene : mSceneToLoad) {
        if (scene->IsMainScene()) main = scene;
    }
    if (main && !mScenes.empty()) {
        // Overwriting loses nothing, as `Update` comes here only when the release list is empty.
        // The queue is kept, and starts in a later frame once these are released.
        mSceneToRelease = std::exchange(mScenes, {});
        for (const auto& scene : List(mSceneToRelease)) FailOvertaken(*scene);
        return;
    }

    // The last main scene in the queue wins. With A, M1, B, M2, C, where M1 and M2 are main
    // scenes, A, M1 and B fail, and M2 and C start. Without a main scene none is overtaken.
    bool isOvertaken = main != nullptr;
    for (const auto& scene : List(mSceneToLoad)) {
        if (scene == main) isOvertaken = false;
        // A listener run earlier in this loop may have given this request back or taken it off the
        // queue.
        if (std::ranges::count(mSceneToRelease, scene) || !std::erase(mSceneToLoad, scene)) continue;
        isOvertaken ? FailOvertaken(*scene) : Start(scene);
    }
}

void SceneManager::Start(const std::shared_ptr<SceneHandle>& scene) {
    // Listed before the load is tried, so a request that fails below still counts as started and
    // can be unloaded by name.
    mScenes.push_back(scene);
    std::shared_ptr<Asset::AssetHandle> load;
    try {
        const auto mode = scene->IsMainScene() ? LoadSceneMode::Single : LoadSceneMode::Addtive;
        // The request travels as the load's user data, which `OnSceneLoaded` reads back.
        load = RequireAssets()->LoadSceneAsync(scene->PackageName(), scene->Name(), mode, scene->SuppendedLoad(),
                                               scene.get());
    } catch (const std::exception& error) {
        return scene->Fail(error.what());
    }
    if (!load) return scene->Fail("Scene asset handle is invalid.");
    // The request's own listener is added first, so that it is completed before `OnSceneLoaded`
    // hands the scene to the helper.
    scene->SetAssetHandle(load);
    load->CompletedCallback().Add({this, &SceneManager::OnSceneLoaded});
}

void SceneManager::OnSceneLoaded(Asset::AssetHandle& load) {
    const auto scene = load.UserData().Share<ISceneHandle>();
    // A request overtaken during its load already holds an error, so its scene is not started even
    // if the load succeeds. A missing helper is passed over here rather than thrown for.
    if (mSceneHelper && scene && scene->Error().empty()) SceneHelper()->StartScene(*scene);
}

}  // namespace Framework::Scene
