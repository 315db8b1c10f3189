#pragma once

#include <string_view>

namespace Framework {

inline constexpr std::string_view LibraryName = "Framework";

/// Lists the framework's modules, and its other classes that are made by name.
void RegisterTypes();

}  // namespace Framework
