#pragma once

#include <string>
#include <string_view>

namespace Platform::Packages {

/// Whether a package name or version can be part of a file name and of a URL as it stands: 1 to 64 ASCII letters,
/// digits, '.', '_' and '-', of which the first is a letter or a digit.
bool IsSafeName(std::string_view name);
/// Throws Base::FormatError unless it is. `role` is "package name" or "version".
void RequireSafeName(std::string_view name, std::string_view role);

/// The file on a server that names the package's current version.
std::string VersionFileName(std::string_view packageName);
std::string ManifestFileName(std::string_view packageName, std::string_view version);

/// Below the client's content folder, the folder with one folder for each package that ships in the client.
constexpr std::string_view BuiltinRootName = "bundle";
constexpr std::string_view BuiltinManifestName = "builtin.manifest";
/// The built-in resource that lists the bundle files which ship in the client.
constexpr std::string_view BuiltinListName = "BuildinFileManifest";
constexpr std::string_view BuiltinListExtension = ".filelist";

}  // namespace Platform::Packages
