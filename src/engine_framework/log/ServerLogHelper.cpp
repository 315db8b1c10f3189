#include "engine_framework/log/ServerLogHelper.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine_framework/log/LogLine.h"
#include "framework/base/FrameworkManager.h"
#include "framework/http/IHttpManager.h"
#include "platform/engine/Application.h"

namespace EngineFramework {
namespace {

using namespace Framework::Http;

constexpr std::size_t CacheCount = 5;
constexpr std::size_t MaxReportBytes = 32 * 1024;
constexpr float PostTimeoutSeconds = 60;

std::string ReadIfPresent(const std::filesystem::path& path) {
    return std::filesystem::exists(path) ? Base::ReadTextFile(path) : std::string();
}

// The last `size` bytes at most, beginning with a whole character.
std::string_view Tail(std::string_view text, std::size_t size) {
    if (text.size() > size) text.remove_prefix(text.size() - size);
    while (!text.empty() && (text.front() & 0xC0) == 0x80) text.remove_prefix(1);
    return text;
}

}  // namespace

ServerLogHelper::ServerLogHelper()
    : mExceptionCachePath(Engine::Application::DataPath() / "exception" / "exception.log") {
    Engine::Console::MessageReceived().Add({this, &ServerLogHelper::ReceiveMessage});
    Engine::Console::SetCapturingStacks(true);
}

void ServerLogHelper::Log(Framework::LogLevel level, const std::string& message) {
    LogLine::WriteToConsole(level, LogLine::Stamp(level, message));
}

void ServerLogHelper::ReceiveMessage(const Engine::ConsoleMessage& message) {
    if (message.level != Engine::ConsoleLevel::Error && message.level != Engine::ConsoleLevel::Exception) return;
    AddOneNewLog(
        Base::RepairUtf8(Base::Format("{0}\n{1}", message.text, message.stackTrace).substr(0, MaxReportBytes)));
}

void ServerLogHelper::AddOneNewLog(std::string report) {
    mCachedBytes += report.size();
    mLogContentCaches.push_back(std::move(report));
    for (; mCachedBytes > MaxUnsentBytes; mLogContentCaches.pop_front())
        mCachedBytes -= mLogContentCaches.front().size();
    if (mLogContentCaches.size() >= CacheCount) Flush();
}

void ServerLogHelper::Flush() {
    if (CanPost() && PushLogInfo(JoinCache(), {})) ClearCache();
}

std::string ServerLogHelper::JoinCache() const {
    std::string batch;
    for (const auto& report : mLogContentCaches) batch += report;
    return batch;
}

void ServerLogHelper::ClearCache() {
    mLogContentCaches.clear();
    mCachedBytes = 0;
}

bool ServerLogHelper::CanPost() const {
    return !mUrl.empty() && Framework::FrameworkManager::GetManager<IHttpManager>();
}

bool ServerLogHelper::PushLogInfo(const std::string& content, Base::Action onSuccess) {
    const auto handle = Framework::FrameworkManager::GetManager<IHttpManager>()->Request(
        mUrl, HttpRequestParam::Create("POST", {}, content, HttpResponseType::Text, PostTimeoutSeconds));
    const bool isOnItsWay = !handle->IsDone();  // A module that is shutting down refuses at once.
    handle->Completed().Add([then = std::move(onSuccess)](IHttpHandle& answer) {
        const bool hasSucceeded = answer.Error().empty();
        answer.Release();
        if (hasSucceeded && then) then();
    });
    return isOnItsWay;
}

void ServerLogHelper::InitDone() {
    const auto unsent = CanPost() ? ReadIfPresent(mExceptionCachePath) : std::string();
    if (unsent.empty()) return;
    PushLogInfo(unsent, [path = mExceptionCachePath, unsent] {
        if (ReadIfPresent(path) == unsent) std::filesystem::remove(path);  // Unless more was added meanwhile.
    });
}

void ServerLogHelper::Destroy() {
    Engine::Console::MessageReceived().Remove({this, &ServerLogHelper::ReceiveMessage});
    std::filesystem::create_directories(mExceptionCachePath.parent_path());
    if (mLogContentCaches.empty()) return;
    const auto unsent = ReadIfPresent(mExceptionCachePath) + JoinCache();
    ClearCache();
    Base::WriteFileAtomically(mExceptionCachePath, Base::AsBytes(Tail(unsent, MaxUnsentBytes)));
}

}  // namespace EngineFramework
