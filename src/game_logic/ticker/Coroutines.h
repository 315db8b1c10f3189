#pragma once

#include <memory>

#include "quorvel/EngineSingletonPersistent.h"

namespace GameLogic {

/// Runs routines and timed callbacks on an object that survives scene loads. A repeating callback also ends when the
/// object that it is bound to is gone. Main thread only.
class Coroutines final : public Quorvel::EngineSingletonPersistent<Coroutines> {
public:
    using Action = Base::Action;

    /// What the `Set` functions return, as an untyped value.
    struct IntervalHandle {
        bool Running = true;
        /// Of `SetTimeout` only.
        std::shared_ptr<Engine::RunningRoutine> Couroutine;
    };

    static std::shared_ptr<Engine::RunningRoutine> Run(Base::Routine function);
    static void Stop(const std::shared_ptr<Engine::RunningRoutine>& routine);

    /// At once, and then every frame.
    static Base::Any SetUpdate(Action cb);
    /// Whenever `ms` of real time have passed since the last call ended, but at most once a frame.
    static Base::Any SetInterval(Action cb, double ms);
    /// Once, after `ms` of scaled time.
    static Base::Any SetTimeout(Action cb, double ms);

    // Each of these cancels any of the three, and ignores what is no `IntervalHandle`.
    static void ClearUpdate(const Base::Any& handle);
    static void ClearInterval(const Base::Any& handle) { ClearUpdate(handle); }
    static void ClearTimeout(const Base::Any& handle) { ClearUpdate(handle); }

    static std::shared_ptr<Engine::RunningRoutine> NextFrame(Action cb);
    /// After this frame is drawn.
    static std::shared_ptr<Engine::RunningRoutine> EndOfFrame(Action cb);
};

}  // namespace GameLogic
