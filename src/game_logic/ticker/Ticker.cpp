#include "game_logic/ticker/Ticker.h"

#include "platform/engine/Time.h"

namespace GameLogic {

Base::Ref<Ticker> Ticker::sInstance;
float Ticker::sTimeRate = 1;

void Ticker::Tick(const TickChain& chain) {
    chain(Engine::Time::Delta() * sTimeRate, Engine::Time::UnscaledDelta());
}

}  // namespace GameLogic
