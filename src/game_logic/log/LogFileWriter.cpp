#include "game_logic/log/LogFileWriter.h"

#include <fcntl.h>

#include "base/Format.h"
#include "base/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Console.h"

namespace GameLogic {

LogFileWriter::LogFileWriter() {
    try {
        const auto folder = Engine::Application::DataPath() / "logs";
        std::filesystem::create_directories(folder);
        mFile.emplace(folder / Base::Format("log_{0}.txt", Base::FormatLocalTime("%Y%m%d")),
                      O_WRONLY | O_CREAT | O_APPEND);
    } catch (const std::exception& error) {
        Engine::Console::Error(error.what());
    }
}

void LogFileWriter::WriteLog(std::string_view msg) {
    // The failure is reported outside the lock, since a listener of the console may write here.
    try {
        const std::scoped_lock lock(mMutex);
        if (mIsReleased) throw std::logic_error("The log file has been released.");
        if (mFile) mFile->Write(Base::AsBytes(std::string(msg) + '\n'));
    } catch (const std::exception& error) {
        Engine::Console::Error(error.what());
    }
}

void LogFileWriter::Release() {
    const std::scoped_lock lock(mMutex);
    if (mFile) mIsReleased = true;
    mFile.reset();
}

}  // namespace GameLogic
