/*
 * Climbs from an object towards its root, prepending each name; the root itself, or a null start,
 * gives an empty path.
 */
#include "quorvel/TransformHelper.h"

namespace Quorvel::TransformHelper {

std::string GetInternalPath(const Base::Ref<Engine::Transform>& transform, const Base::Ref<Engine::Transform>& root) {
    std::string path;
    for (auto step = transform; step && step != root; step = step->Parent()) {
        path = step == transform ? step->Name() : step->Name() + "/" + path;
    }
    return path;
}

}  // namespace Quorvel::TransformHelper
