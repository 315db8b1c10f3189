/*
 * Prints a message with its local time beneath it, once `Init` has switched the log on.
 */
#include "game_logic/log/LogManager.h"

#include <chrono>

#include "base/Format.h"
#include "base/Text.h"

namespace GameLogic {

void LogManager::Write(Engine::ConsoleLevel level, std::string_view msg) {
    if (!sIsLog) return;
    const auto now = std::chrono::system_clock::now();
    // Milliseconds within the current second: 1700000000123 since the epoch gives 123.
    const auto milliseconds = now.time_since_epoch() / std::chrono::milliseconds(1) % 1000;
    Engine::Console::Write(
        level, Base::Format("{0}\n{1}:{2:D3}", msg, Base::FormatLocalTime("%Y-%m-%d %H:%M:%S", now), milliseconds));
}

}  // namespace GameLogic
