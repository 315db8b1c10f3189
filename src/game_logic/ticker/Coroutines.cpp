#include "game_logic/ticker/Coroutines.h"

#include "platform/engine/Time.h"

namespace GameLogic {
namespace {

using Handle = std::shared_ptr<Coroutines::IntervalHandle>;

Base::Routine EveryFrame(Handle handle, Base::Action cb) {
    while (handle->Running && !cb.IsDead()) {
        cb();
        co_yield Base::NextFrame{};
    }
}

Base::Routine Every(double seconds, Handle handle, Base::Action cb) {
    for (;;) {
        const double due = Engine::Time::Real() + seconds;
        do {
            co_yield Base::NextFrame{};
            if (!handle->Running || cb.IsDead()) co_return;
        } while (Engine::Time::Real() <= due);
        cb();
    }
}

Base::Routine After(Base::Routine::Wait wait, Base::Action cb, Handle handle = nullptr) {
    co_yield wait;
    if (!handle || handle->Running) cb();
}

}  // namespace

std::shared_ptr<Engine::RunningRoutine> Coroutines::Run(Base::Routine function) {
    return Instance()->StartRoutine(std::move(function));
}

void Coroutines::Stop(const std::shared_ptr<Engine::RunningRoutine>& routine) {
    if (routine) routine->Stop();
}

Base::Any Coroutines::SetUpdate(Action cb) {
    const auto handle = std::make_shared<IntervalHandle>();
    Run(EveryFrame(handle, std::move(cb)));
    return handle;
}

Base::Any Coroutines::SetInterval(Action cb, double ms) {
    const auto handle = std::make_shared<IntervalHandle>();
    Run(Every(ms / 1000, handle, std::move(cb)));
    return handle;
}

Base::Any Coroutines::SetTimeout(Action cb, double ms) {
    const auto handle = std::make_shared<IntervalHandle>();
    handle->Couroutine = Run(After(Base::ScaledSeconds{ms / 1000}, std::move(cb), handle));
    return handle;
}

void Coroutines::ClearUpdate(const Base::Any& handle) {
    if (auto* interval = handle.As<IntervalHandle>()) interval->Running = false;
}

std::shared_ptr<Engine::RunningRoutine> Coroutines::NextFrame(Action cb) {
    return Run(After(Base::NextFrame{}, std::move(cb)));
}

std::shared_ptr<Engine::RunningRoutine> Coroutines::EndOfFrame(Action cb) {
    return Run(After(Base::EndOfFrame{}, std::move(cb)));
}

}  // namespace GameLogic
