/*
 * Passes messages, warnings, errors and exceptions to the engine's console while the switch is on.
 * The plain forms call the formatting ones, and those without a context add an empty one, so text
 * is built and the switch tested in a single overload for each level.
 */
#pragma once

#include <atomic>
#include <exception>
#include <string_view>

#include "base/Any.h"
#include "base/Ref.h"
#include "platform/engine/Console.h"

namespace GameLogic {

/// A front to the engine's console with a switch of its own, which is on at first. Any thread.
class LoggerHelper {
public:
    /// The object that a message is about.
    using Context = Base::Ref<const Base::Object>;

    static void Init(bool isLog) { sIsLog = isLog; }
    static bool LogEnable() { return sIsLog; }
    static void Release() {}

    // The message is an argument and not the format, so braces inside it are printed as they
    // stand.
    static void Log(const auto& message, const Context& context = nullptr) { LogFormat(context, "{0}", message); }
    static void LogFormat(std::string_view format, const auto&... args) { LogFormat(Context(), format, args...); }
    // The type of the first argument picks the overload: a `Context` lands here, a text in the one
    // above.
    static void LogFormat(const Context& context, std::string_view format, const auto&... args) {
        // The switch is tested before formatting, so a disabled log builds no text, though callers
        // have already evaluated their arguments.
        if (sIsLog) Engine::Console::Log(Base::Format(format, args...), context.Get());
    }

    static void Warning(const auto& message, const Context& context = nullptr) {
        WarningFormat(context, "{0}", message);
    }
    static void WarningFormat(std::string_view format, const auto&... args) {
        WarningFormat(Context(), format, args...);
    }
    static void WarningFormat(const Context& context, std::string_view format, const auto&... args) {
        if (sIsLog) Engine::Console::Warning(Base::Format(format, args...), context.Get());
    }

    static void Error(const auto& message, const Context& context = nullptr) { ErrorFormat(context, "{0}", message); }
    static void ErrorFormat(std::string_view format, const auto&... args) { ErrorFormat(Context(), format, args...); }
    static void ErrorFormat(const Context& context, std::string_view format, const auto&... args) {
        if (sIsLog) Engine::Console::Error(Base::Format(format, args...), context.Get());
    }

    static void Exception(const std::exception_ptr& exception, const Context& context = nullptr) {
        if (sIsLog) Engine::Console::Exception(exception, context.Get());
    }
    /// Prints in no build.
    static void Assertion(const auto& /*message*/, const Context& /*context*/ = nullptr) {}

private:
    // One variable for the whole program, as it is inline; atomic, because threads may read it
    // during `Init`.
    static inline std::atomic<bool> sIsLog = true;
};

}  // namespace GameLogic
