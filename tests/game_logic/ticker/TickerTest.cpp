/*
 * Checks that Ticker passes the engine's phases on to its handlers, by noting each call in one
 * trace and comparing the order and the time steps.
 */
#include "game_logic/ticker/Ticker.h"

#include "support/EngineScope.h"

namespace Tests {
namespace {

using GameLogic::Ticker;

TEST(TickerTest, RelaysEachPhaseAndScalesOnlyDelta) {
    Trace trace;
    EngineScope engine;
    Engine::SceneObject::Create()->AddComponent<Ticker>();
    const auto noting = [&](const char* phase) -> Ticker::TickDelegate {
        return [&trace, phase](double delta, double undelta) {
            trace.push_back(Base::Format("{0} {1:F3} {2:F3}", phase, delta, undelta));
        };
    };
    const auto frame = noting("frame");
    const auto ticker = Ticker::Instance();
    ticker->AddLateUpdateHandler(noting("late"));
    ticker->AddUpdateHandler(frame);
    ticker->AddUpdateHandler(frame);
    // Takes away one of the two registrations, so the frame still appears once.
    ticker->RemoveUpdateHandler(frame);
    ticker->AddFixedUpdateHandler(noting("fixed"));
    ticker->AddAppPauseHandler([&](bool pause) { trace.push_back(Base::Format("pause {0}", pause)); });
    ticker->AddAppQuitHandler([&] { trace.push_back("quit"); });

    // Halves delta but not undelta: a frame of 0.03 seconds is noted as 0.015 and 0.030.
    Ticker::SetTimeRate(0.5);
    engine.RunFrame(0.03);
    Ticker::SetTimeRate(1);
    Engine::Application::SetPaused(true);
    engine.Restart();
    EXPECT_THAT(trace,
                ElementsAre(HasSubstr("fixed 0.010"), "frame 0.015 0.030", "late 0.015 0.030", "pause True", "quit"));
}

}  // namespace
}  // namespace Tests
