#pragma once

#include "framework/event/EventArgs.h"

namespace EngineFramework {

/// The events of sound.
struct AudioEventDefine {
    /// Published by whoever watches the output. Each voice starts again where it was.
    struct AudioDeviceChanged : Framework::Event::EventArgs<AudioDeviceChanged> {};
};

}  // namespace EngineFramework
