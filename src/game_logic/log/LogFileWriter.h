#pragma once

#include <mutex>
#include <optional>
#include <string_view>

#include "base/Files.h"

namespace GameLogic {

/// Appends lines to "logs/log_<date>.txt" in the data folder, for the day on which it was made. Failures go to the
/// console and never to the caller. It is made on the main thread, and may then be used from any.
class LogFileWriter {
public:
    LogFileWriter();

    /// Does nothing when the file could not be opened, and is an error after `Release`.
    void WriteLog(std::string_view msg);
    void Release();

private:
    std::mutex mMutex;
    std::optional<Base::File> mFile;
    bool mIsReleased = false;
};

}  // namespace GameLogic
