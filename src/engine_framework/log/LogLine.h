#pragma once

#include <string>

#include "framework/log/Log.h"

// What the log sinks have in common.
namespace EngineFramework::LogLine {

/// "[12:00:00][Info]:message", in local time. Empty for a value that is no level.
std::string Stamp(Framework::LogLevel level, const std::string& message);

/// Writes to the engine's console at the matching level. Throws `FrameworkException` with the text for `Fatal`.
void WriteToConsole(Framework::LogLevel level, const std::string& text);

}  // namespace EngineFramework::LogLine
