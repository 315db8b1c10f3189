#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace Platform::Packages {

struct Settings {
    /// The PEM text of the key that checks manifests. Without one, every manifest is refused.
    std::string publicKey;
    /// The byte that bundles in the scrambled layout were packed with.
    std::uint8_t scrambleKey = 0;
    /// The source folders that the simulate mode reads, by package name.
    std::map<std::string, std::vector<std::filesystem::path>> sources;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (publicKey, scrambleKey, sources))

/// Main thread only. The settings outlast a shutdown of the package system.
void Configure(Settings settings);
const Settings& CurrentSettings();

}  // namespace Platform::Packages
