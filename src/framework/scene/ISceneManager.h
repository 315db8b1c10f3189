#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "base/NonTextAny.h"
#include "framework/scene/ISceneHandle.h"
#include "framework/scene/LoadSceneMode.h"
#include "framework/scene/SceneInfo.h"

namespace Framework::Scene {

/// Loads and unloads scenes. Requests are queued, and each frame either releases scenes or starts loads. A `Single`
/// load first releases every started scene, and drops the requests before it. Main thread only.
///
///     auto table = scenes->LoadSceneAsync("Table", LoadSceneMode::Addtive);
///     co_await table->Task();
class ISceneManager : public virtual Base::Object {
public:
    using Handle = std::shared_ptr<ISceneHandle>;

    virtual void SetSceneHelper(std::shared_ptr<ISceneHelper> sceneHelper) = 0;

    // Unless told otherwise, a load is `Single` and not suspended. A suspended one waits at a progress of 0.9.

    Handle LoadSceneAsync(const std::string& packageName, const std::string& sceneName, LoadSceneMode loadSceneMode,
                          std::same_as<bool> auto suspendLoad, Base::Any userData = {}) {
        return Request(packageName, sceneName, loadSceneMode, suspendLoad, std::move(userData));
    }
    Handle LoadSceneAsync(const std::string& packageName, const std::string& sceneName, LoadSceneMode loadSceneMode,
                          Base::Any userData = {}) {
        return Request(packageName, sceneName, loadSceneMode, false, std::move(userData));
    }
    Handle LoadSceneAsync(const std::string& packageName, const std::string& sceneName,
                          std::same_as<bool> auto suspendLoad, Base::Any userData = {}) {
        return Request(packageName, sceneName, LoadSceneMode::Single, suspendLoad, std::move(userData));
    }
    Handle LoadSceneAsync(const std::string& packageName, const std::string& sceneName, Base::Any userData = {}) {
        return Request(packageName, sceneName, LoadSceneMode::Single, false, std::move(userData));
    }

    // These give null, with an error line, when no package holds the scene.

    Handle LoadSceneAsync(const std::string& sceneName, LoadSceneMode loadSceneMode,
                          std::same_as<bool> auto suspendLoad, Base::Any userData = {}) {
        return Request(sceneName, loadSceneMode, suspendLoad, std::move(userData));
    }
    Handle LoadSceneAsync(const std::string& sceneName, LoadSceneMode loadSceneMode, Base::Any userData = {}) {
        return Request(sceneName, loadSceneMode, false, std::move(userData));
    }
    Handle LoadSceneAsync(const std::string& sceneName, std::same_as<bool> auto suspendLoad, Base::Any userData = {}) {
        return Request(sceneName, LoadSceneMode::Single, suspendLoad, std::move(userData));
    }
    Handle LoadSceneAsync(const std::string& sceneName, Base::NonTextAny userData = {}) {
        return Request(sceneName, LoadSceneMode::Single, false, std::move(userData.value));
    }
    Handle LoadSceneAsync(const std::string& sceneName, std::nullptr_t) { return LoadSceneAsync(sceneName); }

    // By name, only started scenes are found, and the package plays no part.

    /// Whether its load is done, even with an error.
    virtual bool IsLoaded(const std::string& sceneName) const = 0;
    /// The started scenes, then those given back, then the queued ones. The next call refills the same list.
    virtual const std::vector<SceneInfo>& GetAllLoadedSceneInfo() = 0;

    virtual void UnloadScene(const Handle& sceneHandle) = 0;
    /// The first of that name.
    virtual void UnloadScene(const std::string& assetName) = 0;
    void UnloadScene(const std::string&, const std::string& assetName) { UnloadScene(assetName); }
    void UnloadScene(std::nullptr_t) {}

    /// Always true. A load that has not come far enough stays suspended, with an error line.
    virtual bool UnSuspend(const std::string& assetName) = 0;
    bool UnSuspend(const std::string&, const std::string& assetName) { return UnSuspend(assetName); }

    /// Does nothing until the load is done.
    virtual void SetActiveScene(const Handle& sceneHandle) = 0;
    virtual void SetActiveScene(const std::string& assetName) = 0;
    void SetActiveScene(const std::string&, const std::string& assetName) { SetActiveScene(assetName); }
    void SetActiveScene(std::nullptr_t) {}

protected:
    virtual Handle Request(const std::string& packageName, const std::string& sceneName, LoadSceneMode loadSceneMode,
                           bool suspendLoad, Base::Any userData) = 0;
    virtual Handle Request(const std::string& sceneName, LoadSceneMode loadSceneMode, bool suspendLoad,
                           Base::Any userData) = 0;
};

}  // namespace Framework::Scene
