#pragma once

#include <string_view>

namespace GameLogic {

inline constexpr std::string_view LibraryName = "GameLogic";

/// Lists the launcher's components, flows and helpers.
void RegisterTypes();

}  // namespace GameLogic
