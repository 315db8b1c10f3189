#pragma once

#include "engine_framework/log/LogLine.h"

namespace EngineFramework {

/// Writes the log to the engine's console, debug lines in green, and throws a fatal message. Any thread.
class ConsoleLogHelper final : public Framework::ILogHelper {
public:
    void Log(Framework::LogLevel level, const std::string& message) override {
        const bool isDebug = level == Framework::LogLevel::Debug;
        LogLine::WriteToConsole(level, isDebug ? Base::Format("<color=#168405>{0}</color>", message) : message);
    }
    void InitDone() override {}
    void Destroy() override {}
};

}  // namespace EngineFramework
