#include "game_logic/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "game_logic/ticker/Coroutines.h"
#include "game_logic/ticker/Ticker.h"
#include "game_logic/ui/GameLogicText.h"

namespace GameLogic {

void RegisterTypes() {
    using Base::TypeRegistry::Add;
    Add<Coroutines>(LibraryName);
    Add<Ticker>(LibraryName);
    Add<GameLogicText>(LibraryName);
}

}  // namespace GameLogic
