#pragma once

#include "base/Multicast.h"
#include "platform/engine/Component.h"

namespace GameLogic {

/// Relays the frame loop and the application's pause and quit to code that is no component. The start scene has one.
class Ticker final : public Engine::Component {
public:
    /// `delta` is the scaled frame time times the time rate, and `undelta` the unscaled frame time, both in seconds.
    using TickDelegate = Base::Delegate<void(double delta, double undelta)>;
    using AppPauseDelegate = Base::Delegate<void(bool pause)>;
    using AppQuitDelegate = Base::Action;

    /// The one that woke last.
    static Base::Ref<Ticker> Instance() { return sInstance; }

    static float TimeRate() { return sTimeRate; }
    static void SetTimeRate(float rate) { sTimeRate = rate; }

    void AddUpdateHandler(TickDelegate handler) { mUpdateTick.Add(std::move(handler)); }
    void RemoveUpdateHandler(const TickDelegate& handler) { mUpdateTick.Remove(handler); }
    void AddFixedUpdateHandler(TickDelegate handler) { mFixedUpdateTick.Add(std::move(handler)); }
    void RemoveFixedUpdateHandler(const TickDelegate& handler) { mFixedUpdateTick.Remove(handler); }
    void AddLateUpdateHandler(TickDelegate handler) { mLateUpdateTick.Add(std::move(handler)); }
    void RemoveLateUpdateHandler(const TickDelegate& handler) { mLateUpdateTick.Remove(handler); }
    void AddAppPauseHandler(AppPauseDelegate handler) { mAppPauseEvent.Add(std::move(handler)); }
    void RemoveAppPauseHandler(const AppPauseDelegate& handler) { mAppPauseEvent.Remove(handler); }
    void AddAppQuitHandler(AppQuitDelegate handler) { mAppQuitEvent.Add(std::move(handler)); }
    void RemoveAppQuitHandler(const AppQuitDelegate& handler) { mAppQuitEvent.Remove(handler); }

private:
    using TickChain = Base::Multicast<void(double, double)>;

    void OnWake() override { sInstance = this; }
    void OnFrame() override { Tick(mUpdateTick); }
    void OnFixedStep() override { Tick(mFixedUpdateTick); }
    void OnLateFrame() override { Tick(mLateUpdateTick); }
    void OnAppPause(bool paused) override { mAppPauseEvent(paused); }
    void OnAppQuit() override { mAppQuitEvent(); }

    static void Tick(const TickChain& chain);

    static Base::Ref<Ticker> sInstance;
    static float sTimeRate;

    TickChain mUpdateTick;
    TickChain mFixedUpdateTick;
    TickChain mLateUpdateTick;
    Base::Multicast<void(bool)> mAppPauseEvent;
    Base::Multicast<void()> mAppQuitEvent;
};

}  // namespace GameLogic
