/*
 * Builds the file names of a package's version and manifest, checking each part before it is
 * joined into a name.
 */
#include "platform/packages/FileNames.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"

namespace Platform::Packages {
namespace {

constexpr std::size_t MaxNameLength = 64;

// Compares ranges by hand because std::isalnum depends on the locale and is undefined for negative
// chars.
bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool IsSafeName(std::string_view name) {
    // The test for emptiness has to precede `front`. A name such as ".." fails on its first
    // character, while "1.0-beta" passes.
    return !name.empty() && name.size() <= MaxNameLength && IsLetterOrDigit(name.front()) &&
           std::ranges::all_of(name, [](char c) { return IsLetterOrDigit(c) || c == '.' || c == '_' || c == '-'; });
}

void RequireSafeName(std::string_view name, std::string_view role) {
    if (IsSafeName(name)) return;
    throw Base::FormatError(
        Base::Format("A {0} has 1 to {1} letters, digits, '.', '_' or '-', and starts with a letter or digit.", role,
                     MaxNameLength));
}

std::string VersionFileName(std::string_view packageName) {
    RequireSafeName(packageName, "package name");
    return Base::Format("{0}.version", packageName);
}

std::string ManifestFileName(std::string_view packageName, std::string_view version) {
    RequireSafeName(packageName, "package name");
    RequireSafeName(version, "version");
    return Base::Format("{0}_{1}.manifest", packageName, version);
}

}  // namespace Platform::Packages
