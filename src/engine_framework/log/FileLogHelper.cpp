#include "engine_framework/log/FileLogHelper.h"

#include <fcntl.h>

#include "base/Files.h"
#include "engine_framework/log/LogLine.h"
#include "platform/engine/Application.h"

namespace EngineFramework {
namespace {

constexpr int CacheCount = 10;

}  // namespace

FileLogHelper::FileLogHelper() : mLogFilePath(Engine::Application::DataPath() / "runtime_log.log") {}

void FileLogHelper::Log(Framework::LogLevel level, const std::string& message) {
    const std::scoped_lock lock(mMutex);
    mCache += LogLine::Stamp(level, message) + '\n';
    if (++mCachedLines >= CacheCount) Flush();
}

void FileLogHelper::Destroy() {
    const std::scoped_lock lock(mMutex);
    Flush();
}

void FileLogHelper::Flush() {
    if (std::exchange(mCachedLines, 0) == 0) return;
    const auto lines = std::exchange(mCache, {});
    Base::File(mLogFilePath, O_WRONLY | O_CREAT | O_APPEND).Write(Base::AsBytes(lines));
}

}  // namespace EngineFramework
