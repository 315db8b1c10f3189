#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Framework::Scene {

/// Whether a scene replaces those that are loaded, or joins them.
enum class LoadSceneMode : std::int32_t { Single = 0, Addtive = 1 };
BOOST_DESCRIBE_ENUM(LoadSceneMode, Single, Addtive)

}  // namespace Framework::Scene
