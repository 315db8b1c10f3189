#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>

#include "framework/log/Log.h"

namespace EngineFramework {

/// Appends the log to runtime_log.log in the data folder, ten lines at a time. When they can not be written, the call
/// throws and they wait for the next try. Made on the main thread, and then used from any.
class FileLogHelper final : public Framework::ILogHelper {
public:
    /// For the lines that wait. The oldest give way.
    static constexpr std::size_t MaxUnwrittenBytes = 512 * 1024;

    FileLogHelper();

    void Log(Framework::LogLevel level, const std::string& message) override;
    void InitDone() override {}
    /// Writes the lines that still wait.
    void Destroy() override;

private:
    void Flush();

    const std::filesystem::path mLogFilePath;
    std::mutex mMutex;
    std::deque<std::string> mLogContentCaches;
    std::size_t mCachedBytes = 0;
};

}  // namespace EngineFramework
