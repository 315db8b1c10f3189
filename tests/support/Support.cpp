/*
 * Lets tests wait with a deadline, use a temporary folder, change environment variables and
 * collect reported exceptions. The folder, the variables and the collector undo their work as they
 * end. Collected messages share one list, so only one collector should live at a time: a second
 * clears the list, and the first to end removes the reporter.
 */
#include "support/Support.h"

#include <cstdlib>
#include <fstream>

#include "base/MainThread.h"

namespace Tests {
namespace {

Trace sReported;

}  // namespace

bool StepUntil(const Base::Delegate<bool()>& isDone, const Base::Action& step, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!isDone()) {
        // The clock is read only after isDone has said no, so finished work succeeds even past the
        // deadline.
        if (std::chrono::steady_clock::now() > deadline) return false;
        Base::MainThread::WaitForWork(std::chrono::milliseconds(1));
        step();
    }
    return true;
}

TempFolder::TempFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "ravelund-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    mPath = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    auto path = mPath / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

EnvironmentScope::~EnvironmentScope() {
    // Backwards, so that a variable set twice ends at its oldest value: going from A to B to C
    // records A and B, and restores B, then A.
    for (auto former = mFormer.rbegin(); former != mFormer.rend(); ++former) {
        if (former->second) {
            setenv(former->first.c_str(), former->second->c_str(), 1);
        } else {
            unsetenv(former->first.c_str());
        }
    }
}

void EnvironmentScope::Set(const std::string& name, const std::string& value) {
    const char* former = std::getenv(name.c_str());
    mFormer.emplace_back(name, former ? std::optional<std::string>(former) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
}

ReportedErrors::ReportedErrors() {
    sReported.clear();
    Base::SetExceptionReporter([](const auto& error) { sReported.push_back(Base::DescribeException(error)); });
}

ReportedErrors::~ReportedErrors() {
    Base::SetExceptionReporter(nullptr);
}

Trace ReportedErrors::Take() {
    return std::exchange(sReported, {});
}

}  // namespace Tests
