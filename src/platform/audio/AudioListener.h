#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine {

/// The ears for sounds in space: the one that was enabled last, or without any the origin of the world.
class AudioListener final : public Component {
public:
    /// A point of the world as the ears see it, in the world's units.
    static Vector3 Locate(Vector3 worldPoint);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
