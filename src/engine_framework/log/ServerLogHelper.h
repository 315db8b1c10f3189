#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "base/Delegate.h"
#include "framework/log/Log.h"
#include "platform/engine/Console.h"

namespace EngineFramework {

/// Posts the errors and exceptions of the engine's console to a log server, five at a time. Those still unsent at the
/// end wait in exception/exception.log until a later start has posted them. `Log` is safe from any thread; the rest is
/// for the main thread.
class ServerLogHelper final : public Framework::ILogHelper {
public:
    /// For the reports in memory, and for the file. The oldest give way.
    static constexpr std::size_t MaxUnsentBytes = 512 * 1024;

    ServerLogHelper();

    /// Empty: nothing is posted.
    void SetServerUrl(std::string url) { mUrl = std::move(url); }

    /// Writes the message to the console with its time, from where an error comes back as a report.
    void Log(Framework::LogLevel level, const std::string& message) override;
    void InitDone() override;
    void Destroy() override;

private:
    void ReceiveMessage(const Engine::ConsoleMessage& message);
    void AddOneNewLog(std::string report);
    void Flush();
    std::string JoinCache() const;
    void ClearCache();
    bool CanPost() const;
    /// Returns whether the post is on its way. `onSuccess` may run after this sink is gone.
    bool PushLogInfo(const std::string& content, Base::Action onSuccess);

    const std::filesystem::path mExceptionCachePath;
    std::deque<std::string> mLogContentCaches;
    std::size_t mCachedBytes = 0;
    std::string mUrl;
};

}  // namespace EngineFramework
