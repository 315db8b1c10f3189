/*
 * Keeps the enabled listeners in order and expresses world points relative to the last of them.
 */
#include "platform/audio/AudioListener.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"

namespace Engine {
namespace {

std::vector<const AudioListener*> sEnabled;

}  // namespace

Vector3 AudioListener::Locate(Vector3 worldPoint) {
    if (sEnabled.empty()) return worldPoint;
    const auto& ears = sEnabled.back()->Transform();
    // Undoes the position first, then the rotation; scale is left out.
    return glm::inverse(ears.Rotation()) * (worldPoint - ears.Position());
}

void AudioListener::OnEnable() {
    sEnabled.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(sEnabled, this);
}

}  // namespace Engine
