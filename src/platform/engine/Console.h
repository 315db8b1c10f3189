#pragma once

#include <exception>
#include <string>

#include "base/Enum.h"
#include "base/Multicast.h"

namespace Engine {

enum class ConsoleLevel { Log, Warning, Error, Exception };
BOOST_DESCRIBE_ENUM(ConsoleLevel, Log, Warning, Error, Exception)

struct ConsoleMessage {
    ConsoleLevel level = ConsoleLevel::Log;
    std::string text;
    /// The text form of the object that the message is about, or empty.
    std::string context;
    /// The calls that led to an error or an exception being written, while those are captured.
    std::string stackTrace;
};

/// The engine's own log, printed on standard error. Writing is safe from any thread.
namespace Console {

void Write(ConsoleLevel level, std::string text, const Base::Object* context = nullptr);

inline void Log(std::string text, const Base::Object* context = nullptr) {
    Write(ConsoleLevel::Log, std::move(text), context);
}
inline void Warning(std::string text, const Base::Object* context = nullptr) {
    Write(ConsoleLevel::Warning, std::move(text), context);
}
inline void Error(std::string text, const Base::Object* context = nullptr) {
    Write(ConsoleLevel::Error, std::move(text), context);
}
inline void Exception(const std::exception_ptr& error, const Base::Object* context = nullptr) {
    Write(ConsoleLevel::Exception, Base::DescribeException(error), context);
}

/// Writes an exception that nobody caught. The switch does not hold it back.
void Uncaught(const std::exception_ptr& error);

/// The switch. While it is off, what is written is neither printed nor passed on.
bool Enabled();
void SetEnabled(bool enabled);
/// For a host that shows the messages itself.
void SetPrinting(bool printing);
/// Whether errors and exceptions get their stack trace. Off at first, since it is slow.
void SetCapturingStacks(bool capturing);

/// Raised on the main thread, so for another thread's message in the next frame. What a listener writes is printed,
/// but not raised again.
Base::Multicast<void(const ConsoleMessage&)>& MessageReceived();

}  // namespace Console
}  // namespace Engine
