#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Tests {

/// A child program, killed at the latest with this object or with its parent. Link `test_process`.
class Process {
public:
    /// The first word is looked up on the PATH. Both of its outputs go to `outputFile`.
    Process(const std::vector<std::string>& command, std::filesystem::path outputFile,
            const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Kill(); }

    pid_t Id() const { return mId; }
    /// The exit code, or 128 plus the signal.
    int Wait();
    void Kill();
    std::string Output() const;

private:
    std::filesystem::path mOutputFile;
    pid_t mId = -1;
    std::optional<int> mResult;
};

/// A program of this build.
std::string ProgramPath(const std::string& name);

}  // namespace Tests
