#include "platform/engine/Console.h"

#include <atomic>
#include <cstdio>

#include <boost/stacktrace/stacktrace.hpp>

#include "base/Format.h"
#include "base/Immortal.h"
#include "base/MainThread.h"

namespace Engine::Console {
namespace {

std::atomic<bool> sIsEnabled = true;
std::atomic<bool> sIsPrinting = true;
std::atomic<bool> sIsCapturingStacks = false;

constexpr std::size_t MaxStackDepth = 32;

void Print(const ConsoleMessage& message) {
    auto line =
        message.level == ConsoleLevel::Log ? message.text : Base::Format("{0}: {1}", message.level, message.text);
    if (!message.context.empty()) line += Base::Format(" [{0}]", message.context);
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Raise(const ConsoleMessage& message) {
    static bool isRaising = false;
    if (std::exchange(isRaising, true)) return;
    MessageReceived().ForEach([&](const auto& listener) { Base::RunReported([&] { listener(message); }); });
    isRaising = false;
}

void Deliver(ConsoleMessage message) {
    if (sIsPrinting) Print(message);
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
