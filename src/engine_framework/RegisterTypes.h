#pragma once

#include <string_view>

namespace EngineFramework {

inline constexpr std::string_view LibraryName = "EngineFramework";

/// Lists the components that scenes name, and the helpers that their settings name.
void RegisterTypes();

}  // namespace EngineFramework
