#include "engine_framework/log/FileLogHelper.h"

#include <fcntl.h>

#include "base/Files.h"
#include "engine_framework/log/LogLine.h"
#include "platform/engine/Application.h"

namespace EngineFramework {
namespace {

constexpr std::size_t CacheCount = 10;

}  // namespace

FileLogHelper::FileLogHelper() : mLogFilePath(Engine::Application::DataPath() / "runtime_log.log") {}

void FileLogHelper::Log(Framework::LogLevel level, const std::string& message) {
    const std::scoped_lock lock(mMutex);
    auto line = LogLine::Stamp(level, message) + '\n';
    mCachedBytes += line.size();
    mLogContentCaches.push_back(std::move(line));
    for (; mCachedBytes > MaxUnwrittenBytes && mLogContentCaches.size() > 1; mLogContentCaches.pop_front())
        mCachedBytes -= mLogContentCaches.front().size();
    if (mLogContentCaches.size() >= CacheCount) Flush();
}

void FileLogHelper::Destroy() {
    const std::scoped_lock lock(mMutex);
    Flush();
}

// The lines leave the cache only once they are written. The file is opened first, so that while it can not be, no line
// is joined in vain.
void FileLogHelper::Flush() {
    if (mLogContentCaches.empty()) return;
    Base::File file(mLogFilePath, O_WRONLY | O_CREAT | O_APPEND);
    std::string lines;
    lines.reserve(mCachedBytes);
    for (const auto& line : mLogContentCaches) lines += line;
    file.Write(Base::AsBytes(lines));
    mLogContentCaches.clear();
    mCachedBytes = 0;
}

}  // namespace EngineFramework
