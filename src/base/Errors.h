#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Base {

/// A text or a block of bytes is not in the form that its reader expects.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An untyped value is not of the type that it was taken for.
class CastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A null or dead reference was followed.
class NullError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The error's type and message, as "std.out_of_range: The queue is empty.".
std::string DescribeException(const std::exception_ptr& error);

/// Hands an exception that has no caller left to the reporter. Any thread.
void ReportException(const std::exception_ptr& error) noexcept;

/// The engine installs its console log here. Without a reporter, exceptions are printed on standard error.
using ExceptionReporter = void (*)(const std::exception_ptr& error);
void SetExceptionReporter(ExceptionReporter reporter);

/// Calls `function` and reports what it throws. Returns whether it ended normally.
template <class Function>
bool RunReported(Function&& function) noexcept {
    try {
        std::forward<Function>(function)();
        return true;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

}  // namespace Base
