#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

enum class TargetPlatform { Android, IOS, WebGL, Desktop };
BOOST_DESCRIBE_ENUM(TargetPlatform, Android, IOS, WebGL, Desktop)

enum class Reachability { None, CarrierNetwork, LocalNetwork };
BOOST_DESCRIBE_ENUM(Reachability, None, CarrierNetwork, LocalNetwork)

/// What the engine is told about the application and its device.
struct ApplicationSettings {
    std::string version = "1.0.0";
    TargetPlatform platform = TargetPlatform::Android;
    bool debugBuild = false;
    /// A system-language code, 0 to 42. None: from the locale.
    std::optional<int> language;
    /// None: what the host's network reports.
    std::optional<Reachability> reachability;
    /// Empty: a random one, made once for the data folder.
    std::string deviceId;
    /// Where the application keeps its files. Made when missing.
    std::filesystem::path dataPath;
    /// The folders of the built-in resources.
    std::vector<std::filesystem::path> contentPaths;
    /// In pixels, until a window says otherwise.
    Vector2 screenSize{1280, 720};
    /// The preferences that are never stored in the clear.
    std::vector<std::string> secretPreferences{"UserInfo.LoginResult"};
    /// Names for layers beyond "Default" and "UI".
    std::map<std::string, int> layers;
};
BOOST_DESCRIBE_STRUCT(ApplicationSettings, (),
                      (version, platform, debugBuild, language, reachability, deviceId, dataPath, contentPaths,
                       screenSize, secretPreferences, layers))

/// The running application and its device. Main thread only.
namespace Application {

const std::string& Version();
TargetPlatform Platform();
bool IsMobile();
bool IsDebugBuild();
int SystemLanguage();
const std::string& DeviceId();
const std::filesystem::path& DataPath();
const std::vector<std::filesystem::path>& ContentPaths();

/// The setting, or what the host's network reports. The first question for the host starts the runtime's
/// `NetworkWatch`; from then on asking costs no system call.
Engine::Reachability Reachability();
Vector2 ScreenSize();
bool IsPaused();
bool IsFocused();

/// Asks the frame loop to end after this frame.
void Quit();
bool IsQuitting();

/// Overrides what the host reports, as the setting does; none lets the host answer again.
void SetReachability(std::optional<Engine::Reachability> reachability);

// What the host reports. A change of pause or focus reaches the components inside the call.
void SetScreenSize(Vector2 size);
void SetPaused(bool paused);
void SetFocused(bool focused);

}  // namespace Application
}  // namespace Engine
