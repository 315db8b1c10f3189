/*
 * Takes messages from any thread, prints them on standard error and passes them to listeners on
 * the main thread. `Write` obeys the switch and `Uncaught` goes around it, and both end in
 * `Deliver`, which prints at once on the calling thread and then raises the message directly or
 * posts it. The switches are atomic because any thread may read them during a write.
 */
#include "platform/engine/Console.h"

#include <atomic>
#include <cstdio>

#include <boost/stacktrace/stacktrace.hpp>
#include <unistd.h>

#include "base/Bytes.h"
#include "base/Format.h"
#include "base/Immortal.h"
#include "base/MainThread.h"

namespace Engine::Console {
namespace {

std::atomic<bool> sIsEnabled = true;
std::atomic<bool> sIsPrinting = true;
std::atomic<bool> sIsCapturingStacks = false;

constexpr std::size_t MaxStackDepth = 32;

// A line that is all in one colour has it on a terminal, and loses the tags elsewhere.
std::string Rendered(std::string_view text) {
    constexpr std::string_view open = "<color=#";
    constexpr std::string_view close = "</color>";
    constexpr std::size_t digits = 6;
    // The tag takes 8 + 6 + 1 = 15 characters, the last being '>'. For
    // "<color=#ff0000>Hi</color>", 25 long, the text kept is the 25 - 15 - 8 = 2 characters from
    // 15 on.
    constexpr std::size_t start = open.size() + digits + 1;
    const bool isColored = text.size() >= start + close.size() && text.starts_with(open) && text.ends_with(close);
    const auto rgb = isColored ? Base::FromHex(text.substr(open.size(), digits)) : std::nullopt;
    if (!rgb) return std::string(text);
    text = text.substr(start, text.size() - start - close.size());
    if (!isatty(STDERR_FILENO)) return std::string(text);
    // The escape sequence sets a 24-bit foreground colour, and the closing one resets it so that
    // later lines are unaffected.
    return Base::Format("\x1b[38;2;{0};{1};{2}m{3}\x1b[0m", (*rgb)[0], (*rgb)[1], (*rgb)[2], text);
}

void Print(const ConsoleMessage& message) {
    auto line = Rendered(message.text);
    if (message.level != ConsoleLevel::Log) line = Base::Format("{0}: {1}", message.level, line);
    if (!message.context.empty()) line += Base::Format(" [{0}]", message.context);
    // Written in one call, so that lines from several threads do not mix.
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Raise(const ConsoleMessage& message) {
    static bool isRaising = false;
    // A plain flag is enough, since this runs on the main thread alone. It stops a listener that
    // writes a message from causing endless recursion.
    if (std::exchange(isRaising, true)) return;
    MessageReceived().ForEach([&](const auto& listener) { Base::RunReported([&] { listener(message); }); });
    isRaising = false;
}

void Deliver(ConsoleMessage message) {
    if (sIsPrinting) Print(message);
    // Relies on the order of the levels: `Error` and `Exception` qualify. The stack must be taken
    // here, before posting, while still on the writer's thread. As printing is already done, only
    // listeners see it.
    if (sIsCapturingStacks && message.level >= ConsoleLevel::Error) {
        message.stackTrace = to_string(boost::stacktrace::stacktrace(1, MaxStackDepth));
    }
    if (Base::MainThread::IsCurrent()) {
        Raise(message);
    } else {
        Base::MainThread::Post([message = std::move(message)] { Raise(message); });
    }
}

}  // namespace

void Write(ConsoleLevel level, std::string text, const Base::Object* context) {
    // The context becomes text at once, because the object may be gone by the time a posted
    // message is raised.
    if (sIsEnabled) Deliver({level, std::move(text), Base::ToText(context)});
}

void Uncaught(const std::exception_ptr& error) {
    Deliver({ConsoleLevel::Exception, Base::DescribeException(error)});
}

bool Enabled() {
    return sIsEnabled;
}

void SetEnabled(bool enabled) {
    sIsEnabled = enabled;
}

void SetPrinting(bool printing) {
    sIsPrinting = printing;
}

void SetCapturingStacks(bool capturing) {
    sIsCapturingStacks = capturing;
}

Base::Multicast<void(const ConsoleMessage&)>& MessageReceived() {
    static Base::Immortal<Base::Multicast<void(const ConsoleMessage&)>> listeners;
    return *listeners;
}

}  // namespace Engine::Console
