#pragma once

#include <filesystem>

#include <boost/describe/class.hpp>

namespace Platform::Net {

/// What every connection of the client has in common.
struct Settings {
    /// A PEM file with the only roots that `https` and `wss` trust. Empty: those of the system.
    std::filesystem::path trustedRoots;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (trustedRoots))

/// Holds for what is started afterwards. Any thread.
void Configure(Settings settings);
Settings CurrentSettings();

}  // namespace Platform::Net
