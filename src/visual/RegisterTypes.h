#pragma once

#include <string_view>

namespace Visual {

inline constexpr std::string_view LibraryName = "Visual";

/// Lists the visual components.
void RegisterTypes();

}  // namespace Visual
