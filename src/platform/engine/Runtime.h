#pragma once

#include <memory>

#include "base/Multicast.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

namespace Engine {

class World;

/// The places in a frame where the other platform libraries do their work.
enum class FrameStage {
    /// First, before the main-thread queue is drained: window and pointer events.
    Input,
    /// After the queue, before the components: loading and sound.
    Services,
    /// After the components' late frame and the destructions that they asked for.
    Layout,
    Draw,
    /// Not part of a frame: the runtime is ending, and its scenes are gone.
    Shutdown,
};

/// The engine, for as long as this object lives: scenes, time, resources and preferences. There is one at a time, and
/// without one the engine's functions throw std::logic_error. It needs no window. Main thread only.
class Runtime {
public:
    /// Without a clock it uses the system's. Throws when the data folder can not be made.
    explicit Runtime(ApplicationSettings settings, std::shared_ptr<IClock> clock = nullptr);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Tells the components that the application quits, destroys every scene and saves the preferences.
    ~Runtime();

    static bool Exists();

    /// Runs one frame: Input, the main-thread queue, Services, the components (see `Component`), deferred destructions,
    /// Layout, Draw, routines that wait for the frame's end, further destructions, a requested scene load, and the
    /// saving of changed preferences. It reports what any of these throws, and goes on.
    void RunFrame();

    /// The work of a stage. The lists end with the runtime.
    static Base::Multicast<void()>& Stage(FrameStage stage);

private:
    std::unique_ptr<World> mWorld;
};

}  // namespace Engine
