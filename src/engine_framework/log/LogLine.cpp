#include "engine_framework/log/LogLine.h"

#include "base/Text.h"
#include "framework/base/FrameworkException.h"
#include "platform/engine/Console.h"

namespace EngineFramework::LogLine {

using Framework::LogLevel;

std::string Stamp(LogLevel level, const std::string& message) {
    if (level < LogLevel::Debug || level > LogLevel::Fatal) return {};
    return Base::Format("[{0}][{1}]:{2}", Base::FormatLocalTime("%H:%M:%S"), level, message);
}

void WriteToConsole(LogLevel level, const std::string& text) {
    switch (level) {
        case LogLevel::Debug:
        case LogLevel::Info: return Engine::Console::Log(text);
        case LogLevel::Warning: return Engine::Console::Warning(text);
        case LogLevel::Error: return Engine::Console::Error(text);
        case LogLevel::Fatal: throw Framework::FrameworkException(text);
    }
}

}  // namespace EngineFramework::LogLine
