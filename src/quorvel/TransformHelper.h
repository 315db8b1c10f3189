#pragma once

#include <string>

#include "platform/engine/Transform.h"

/// Paths in the hierarchy of a scene.
namespace Quorvel::TransformHelper {

/// The names from just below `root` down to `transform`, joined with "/". From the top when `root` is no ancestor.
std::string GetInternalPath(const Base::Ref<Engine::Transform>& transform, const Base::Ref<Engine::Transform>& root);

}  // namespace Quorvel::TransformHelper
