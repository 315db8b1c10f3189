#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Enum.h"
#include "base/Object.h"
#include "framework/utility/Text.h"

namespace Framework {

enum class LogLevel : std::uint8_t { Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };
BOOST_DESCRIBE_ENUM(LogLevel, Debug, Info, Warning, Error, Fatal)

/// A sink of `Log`. Messages arrive on the thread that logs them.
class ILogHelper : public virtual Base::Object {
public:
    virtual void Log(LogLevel level, const std::string& message) = 0;
    /// The modules are initialised, and the sink may use them from now on.
    virtual void InitDone() = 0;
    virtual void Destroy() = 0;
};

/// Hands messages to the sinks, unchanged and in the order in which those were added. A text alone is the message; with
/// arguments it is a format, which is looked at only when a sink will get the result. What a sink throws reaches the
/// caller. Logging is safe from any thread.
class Log {
public:
    Log() = delete;

    /// Messages below this level are dropped.
    static std::atomic<Framework::LogLevel> LogLevel;

    static void AddLogHelper(std::shared_ptr<ILogHelper> logHelper);
    static void InitDone();
    /// Destroys every sink and forgets them all, then throws the first error that a sink's `Destroy` threw.
    static void Destroy();

    static void Debug(Utility::Text::FormatString text, const auto&... arguments) {
        Write(Framework::LogLevel::Debug, text, arguments...);
    }
    static void Info(Utility::Text::FormatString text, const auto&... arguments) {
        Write(Framework::LogLevel::Info, text, arguments...);
    }
    static void Warning(Utility::Text::FormatString text, const auto&... arguments) {
        Write(Framework::LogLevel::Warning, text, arguments...);
    }
    static void Error(Utility::Text::FormatString text, const auto&... arguments) {
        Write(Framework::LogLevel::Error, text, arguments...);
    }
    /// Does not return while the console sink is installed, which throws it.
    static void Fatal(Utility::Text::FormatString text, const auto&... arguments) {
        Write(Framework::LogLevel::Fatal, text, arguments...);
    }

private:
    static void Write(Framework::LogLevel level, Utility::Text::FormatString text, const auto&... arguments) {
        if (!IsWanted(level)) return;
        if constexpr (sizeof...(arguments) == 0) {
            Deliver(level, text.IsNull() ? std::string() : std::string(text.Get()));
        } else {
            Deliver(level, Utility::Text::Format(text, arguments...));
        }
    }

    static bool IsWanted(Framework::LogLevel level);
    static void Deliver(Framework::LogLevel level, const std::string& message);
};

}  // namespace Framework
