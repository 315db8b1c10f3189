#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Delegate.h"

namespace Tests {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What happened, in order.
using Trace = std::vector<std::string>;

/// The message of the `Error` that `action` throws; any other exception fails the test.
template <class Error = std::exception, class Action>
std::string ErrorOf(Action&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(nothing was thrown)";
}

/// Calls `step`, sleeping briefly for main-thread work in between, until `isDone`. For waiting on real sockets, files
/// and processes; game time is stepped instead. Returns false when the patience runs out.
[[nodiscard]] bool StepUntil(const Base::Delegate<bool()>& isDone, const Base::Action& step,
                             std::chrono::seconds patience = std::chrono::seconds(30));

/// A fresh folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return mPath / name; }
    /// Writes a file, with the folders above it, and returns its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path mPath;
};

/// Environment variables set for a while: each takes back the value it had, or its absence, when the scope ends.
class EnvironmentScope {
public:
    EnvironmentScope() = default;
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;
    ~EnvironmentScope();

    void Set(const std::string& name, const std::string& value);

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> mFormer;
};

/// Collects the exceptions that have no caller left, while it lives.
class ReportedErrors {
public:
    ReportedErrors();
    ~ReportedErrors();

    /// Those since the last call.
    Trace Take();
};

}  // namespace Tests
