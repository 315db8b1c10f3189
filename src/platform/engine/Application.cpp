/*
 * Answers what the rest of the program asks about the application, its device and its pause, focus
 * and quit state. Nearly everything is read from and written to the current world, so answers
 * belong to that world, and returned references point into its settings. Only the locale, the
 * stored device id and the network are looked up outside those settings, and then only when the
 * setting is left empty.
 */
#include "platform/engine/Application.h"

#include <cstdlib>

#include "base/Files.h"
#include "platform/crypto/Random.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"

namespace Engine::Application {
namespace {

ApplicationSettings& Settings() {
    return World::Current().settings;
}

int LanguageOfLocale() {
    constexpr int English = 10;
    // The first matching prefix wins, so the longer Chinese ones must precede "zh": "zh_TW.UTF-8"
    // gives 41, while "zh_CN.UTF-8" falls through to 40.
    constexpr std::pair<std::string_view, int> codes[] = {
        {"ja", 22}, {"ko", 23}, {"zh_TW", 41}, {"zh_HK", 41}, {"zh", 40}};
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        for (const auto& [prefix, code] : codes) {
            if (std::string_view(locale).starts_with(prefix)) return code;
        }
        // The first variable that is set decides, even if no prefix matches: LC_ALL=C with
        // LANG=ja_JP gives English.
        break;
    }
    return English;
}

std::string StoredDeviceId() {
    constexpr std::size_t IdBytes = 16;
    const auto file = DataPath() / "device_id";
    auto id = Base::ToHex(::Platform::Crypto::RandomBytes(IdBytes));
    try {
        auto stored = std::filesystem::exists(file) ? Base::ReadTextFile(file) : "";
        // The new id also serves as the measure of a stored one: 16 bytes make 32 hex digits. A
        // file of another length, or with other characters, is replaced.
        if (stored.size() == id.size() && Base::FromHex(stored)) return stored;
        Base::WriteFileAtomically(file, Base::AsBytes(id));
    } catch (const std::system_error& error) {
        Console::Warning(Base::Format("The device id will not last beyond this run: {0}", error));
    }
    return id;
}

}  // namespace

const std::string& Version() {
    return Settings().version;
}

TargetPlatform Platform() {
    return Settings().platform;
}

bool IsMobile() {
    return Platform() == TargetPlatform::Android || Platform() == TargetPlatform::IOS;
}

bool IsDebugBuild() {
    return Settings().debugBuild;
}

int SystemLanguage() {
    return Settings().language ? *Settings().language : LanguageOfLocale();
}

const std::string& DeviceId() {
    auto& id = Settings().deviceId;
    // Kept in the settings, so the file is consulted once and the id stays the same for this run
    // even if it could not be stored.
    if (id.empty()) id = StoredDeviceId();
    return id;
}

const std::filesystem::path& DataPath() {
    return Settings().dataPath;
}

const std::vector<std::filesystem::path>& ContentPaths() {
    return Settings().contentPaths;
}

Engine::Reachability Reachability() {
    auto& world = World::Current();
    if (world.settings.reachability) return *world.settings.reachability;
    if (!world.networkWatch) world.networkWatch = std::make_unique<NetworkWatch>();
    return world.networkWatch->State();
}

Vector2 ScreenSize() {
    return Settings().screenSize;
}

bool IsPaused() {
    return World::Current().isPaused;
}

bool IsFocused() {
    return World::Current().isFocused;
}

void Quit() {
    World::Current().isQuitting = true;
}

bool IsQuitting() {
    return World::Current().isQuitting;
}

void SetReachability(std::optional<Engine::Reachability> reachability) {
    Settings().reachability = reachability;
}

void SetScreenSize(Vector2 size) {
    Settings().screenSize = size;
}

void SetPaused(bool paused) {
    auto& world = World::Current();
    // The flag changes before the components are told, so they already see the new state, and a
    // repeated call does nothing. Saving comes last to include preferences that they set on being
    // told.
    if (std::exchange(world.isPaused, paused) == paused) return;
    world.TellOfPause();
    if (paused) world.preferences.Save();
}

void SetFocused(bool focused) {
    auto& world = World::Current();
    if (std::exchange(world.isFocused, focused) != focused) world.TellOfFocus();
}

}  // namespace Engine::Application
