#include "framework/log/Log.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <vector>

#include "base/Errors.h"
#include "base/Immortal.h"

namespace Framework {
namespace {

using Helpers = std::vector<std::shared_ptr<ILogHelper>>;

std::mutex sMutex;

Helpers& TheHelpers() {
    static Base::Immortal<Helpers> helpers;
    return *helpers;
}

// Sinks are called on a copy and outside the lock: they may log, and another thread may be adding one.
Helpers CopyOfHelpers() {
    const std::scoped_lock lock(sMutex);
    return TheHelpers();
}

}  // namespace

std::atomic<LogLevel> Log::LogLevel = LogLevel::Debug;

void Log::AddLogHelper(std::shared_ptr<ILogHelper> logHelper) {
    if (!logHelper) throw Base::NullError("The log helper is null.");
    const std::scoped_lock lock(sMutex);
    TheHelpers().push_back(std::move(logHelper));
}

void Log::InitDone() {
    for (const auto& helper : CopyOfHelpers()) helper->InitDone();
}

// A sink that fails to close must not keep the others open, nor stay to break every later message and start. Sinks
// are only ever appended, so those destroyed lead the list; one that was added meanwhile is destroyed in turn.
void Log::Destroy() {
    std::exception_ptr firstError;
    for (auto helpers = CopyOfHelpers(); !helpers.empty();) {
        for (const auto& helper : helpers) {
            try {
                helper->Destroy();
            } catch (...) {
                if (!firstError) firstError = std::current_exception();
            }
        }
        const std::scoped_lock lock(sMutex);
        auto& live = TheHelpers();
        live.erase(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(std::min(helpers.size(), live.size())));
        helpers = live;
    }
    if (firstError) std::rethrow_exception(firstError);
}

bool Log::IsWanted(Framework::LogLevel level) {
    if (level < LogLevel) return false;
    const std::scoped_lock lock(sMutex);
    return !TheHelpers().empty();
}

void Log::Deliver(Framework::LogLevel level, const std::string& message) {
    for (const auto& helper : CopyOfHelpers()) helper->Log(level, message);
}

}  // namespace Framework
