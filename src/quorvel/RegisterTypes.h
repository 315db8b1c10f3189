#pragma once

#include <string_view>

namespace Quorvel {

inline constexpr std::string_view LibraryName = "Quorvel";

/// Lists the helper library's components.
void RegisterTypes();

}  // namespace Quorvel
