#pragma once

#include <memory>
#include <mutex>

#include "base/MainThread.h"
#include "framework/RegisterTypes.h"
#include "framework/base/FrameworkManager.h"
#include "framework/log/Log.h"
#include "framework/utility/Json.h"
#include "support/Support.h"

namespace Tests {

/// Leaves the kernel as it found it: at the end, the module registry and the log are shut down, the log level is put
/// back, the JSON backend is removed, and main-thread work that still waits is dropped. For a fixture whose code under
/// test starts modules or log sinks of its own; it holds one as a member, declared after its data folder and before its
/// engine, so that the sinks still find their files.
class FrameworkGuard {
public:
    FrameworkGuard() = default;
    FrameworkGuard(const FrameworkGuard&) = delete;
    FrameworkGuard& operator=(const FrameworkGuard&) = delete;

    ~FrameworkGuard() {
        Framework::FrameworkManager::Shutdown();
        Framework::Log::Destroy();
        Framework::Log::LogLevel = mLogLevel;
        Framework::Utility::Json::SetJsonHelper(nullptr);
        Base::MainThread::Discard();
    }

private:
    Framework::LogLevel mLogLevel = Framework::Log::LogLevel;
};

/// An empty module registry with a recording log sink, shut down again at the end. A fixture holds one as a member.
class FrameworkScope {
public:
    FrameworkScope() {
        Framework::RegisterTypes();
        Framework::Log::LogLevel = Framework::LogLevel::Debug;
        Framework::Log::AddLogHelper(mSink);
    }

    /// One frame without an engine.
    static void Tick(float seconds = 0.02f) {
        Base::MainThread::Drain();
        Framework::FrameworkManager::Update(seconds, seconds);
    }

    /// The lines logged since the last call, as "Error: text".
    Trace TakeLog() {
        const std::scoped_lock lock(mSink->mutex);
        return std::exchange(mSink->lines, {});
    }

private:
    struct Sink final : Framework::ILogHelper {
        void Log(Framework::LogLevel level, const std::string& message) override {
            const std::scoped_lock lock(mutex);
            lines.push_back(Base::Format("{0}: {1}", level, message));
        }
        void InitDone() override {}
        void Destroy() override {}

        std::mutex mutex;
        Trace lines;
    };

    FrameworkGuard mGuard;
    std::shared_ptr<Sink> mSink = std::make_shared<Sink>();
};

}  // namespace Tests
