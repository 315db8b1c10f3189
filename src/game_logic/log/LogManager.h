#pragma once

#include <atomic>
#include <string_view>

#include "platform/engine/Console.h"

namespace GameLogic {

/// Writes to the engine's console with a time stamp on a second line. It is off until switched on. Any thread.
class LogManager {
public:
    static void Init(bool isLog) { sIsLog = isLog; }

    static void Log(std::string_view msg) { Write(Engine::ConsoleLevel::Log, msg); }
    static void LogWarning(std::string_view msg) { Write(Engine::ConsoleLevel::Warning, msg); }
    static void LogError(std::string_view msg) { Write(Engine::ConsoleLevel::Error, msg); }

private:
    static void Write(Engine::ConsoleLevel level, std::string_view msg);

    static inline std::atomic<bool> sIsLog = false;
};

}  // namespace GameLogic
