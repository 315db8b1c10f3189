#pragma once

#include <filesystem>

#include "engine_framework/common/GameEntry.h"
#include "framework/net/BufferXOR.h"
#include "game_logic/common/GameDefine.h"
#include "platform/android/DesktopClasses.h"
#include "platform/audio/Audio.h"
#include "platform/canvas/Font.h"
#include "platform/engine/Application.h"
#include "platform/net/Settings.h"
#include "platform/packages/Settings.h"
#include "platform/render/Display.h"

namespace App {

/// The settings of every library, as the configuration file holds them. See docs/configuration.md.
struct Configuration {
    /// The built-in defaults, then "config.json" of the content folder.
    static Configuration Default(const std::filesystem::path& contentFolder);

    /// Reads a file over what is here. Throws an error that names file and member.
    void Read(const std::filesystem::path& file);
    /// Throws std::invalid_argument for a value that the client could not start with.
    void Check() const;
    /// Hands each library its settings, except for the engine and the display, which take theirs as they start.
    void Apply() const;

    Engine::ApplicationSettings application;
    Engine::DisplaySettings display;
    Engine::FontSettings font;
    Engine::AudioSettings audio;
    Platform::Net::Settings net;
    Platform::Packages::Settings packages;
    Platform::Android::Settings sdk;
    Framework::Net::BufferXORSettings keyStream;
    EngineFramework::EntrySettings entry;
    GameLogic::GameSettings game;
};
BOOST_DESCRIBE_STRUCT(Configuration, (),
                      (application, display, font, audio, net, packages, sdk, keyStream, entry, game))

}  // namespace App
