#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Visual {

/// Resets the game as soon as it runs: it destroys every other active object and shuts the framework down, and after
/// ten seconds of scaled time loads a built-in scene. Its object leaves its parent first, and ends with the load.
class SceneController final : public Engine::Component {
public:
    static constexpr std::string_view EntrySceneName = "Scenes/GameEntry";

    /// Without a scene of this name, the start scene is loaded; for any name but the default, with an error line.
    std::string nextSceneName{EntrySceneName};

private:
    void OnFirstRun() override;
    void DestroyAllObjects();
    Base::Routine LoadNextScene();

    BOOST_DESCRIBE_CLASS(SceneController, (Engine::Component), (nextSceneName), (), ())
};

}  // namespace Visual
