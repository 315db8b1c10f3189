#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Configuration.h"

namespace App {

/// Lists the classes and the kinds of asset of every library.
void RegisterTypes();

/// For a run without a player.
struct RunOptions {
    std::vector<std::string> taps;
    std::filesystem::path screenshot;
    bool exitWhenReady = false;
    std::optional<double> timeoutSeconds;
};

/// Opens the window, loads the start scene and runs frames until the application ends. When the time-out ends it, the
/// result says where the launcher stood.
std::optional<std::string> RunClient(const Configuration& configuration, const RunOptions& options);

}  // namespace App
