#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/android/Object.h"

// What stands in for a phone on a desktop: the maker's SDK, storage statistics, and the few library classes that their
// calls need. The SDK answers on a later frame, by messages to a scene object. Logins and purchases are simulated.
namespace Platform::Android {

struct Settings {
    /// The scene object that receives the SDK's answers.
    std::string receiver = "EngineBridge";
    // What the SDK tells the client about its installation.
    std::string serverUrl;
    std::string sdkUrl;
    bool debugBranch = false;
    /// None: what the disk of the data folder has free.
    std::optional<std::int64_t> availableBytes;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (receiver, serverUrl, sdkUrl, debugBranch, availableBytes))

void Configure(Settings settings);

/// Whether the SDK has ended the application so that the host starts it anew.
bool IsRestartRequested();

/// Null for an unknown class.
std::shared_ptr<Object> CreateDesktopObject(std::string_view className, const Arguments& arguments);

}  // namespace Platform::Android
