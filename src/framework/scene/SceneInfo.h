/*
 * Holds a snapshot of one scene for the module's report, which does not follow the scene once it
 * is made.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/Enum.h"

namespace Framework::Scene {

// `UnLoading` marks a scene given back but not yet released, whatever became of its load. The
// others are read from the handle.
enum class SceneStatus : std::int32_t { Error = 0, Loading = 1, Suppended = 2, Loaded = 3, UnLoading = 4 };
BOOST_DESCRIBE_ENUM(SceneStatus, Error, Loading, Suppended, Loaded, UnLoading)

/// One scene in the module's report.
class SceneInfo {
public:
    SceneInfo(std::string sceneName, bool isMainScene, SceneStatus status)
        : mSceneName(std::move(sceneName)), mIsMainScene(isMainScene), mStatus(status) {}

    const std::string& SceneName() const { return mSceneName; }
    bool IsMainScene() const { return mIsMainScene; }
    SceneStatus Status() const { return mStatus; }

private:
    std::string mSceneName;
    bool mIsMainScene;
    SceneStatus mStatus;
};

}  // namespace Framework::Scene
