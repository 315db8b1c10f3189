/*
 * Describes exceptions and passes them to a replaceable reporter. Standard error is the fallback,
 * both when no reporter is set and when the reporter itself throws.
 */
#include "base/Errors.h"

#include <atomic>
#include <cstdio>

#include "base/Type.h"

namespace Base {
namespace {

std::atomic<ExceptionReporter> sReporter = nullptr;

}  // namespace

std::string DescribeException(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        // An exception_ptr gives no direct access to its object, so it is thrown again to be
        // caught by type.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return Type::From(typeid(exception)).FullName() + ": " + exception.what();
    } catch (...) {
        return "An exception of unknown type.";
    }
}

void ReportException(const std::exception_ptr& error) noexcept {
    if (const auto reporter = sReporter.load()) {
        try {
            // Returning here skips the printing below, so an error the reporter took is not shown
            // twice.
            return reporter(error);
        } catch (...) {
            // A failing reporter must not hide the first error, which is printed below.
        }
    }
    std::fprintf(stderr, "%s\n", DescribeException(error).c_str());
}

void SetExceptionReporter(ExceptionReporter reporter) {
    sReporter = reporter;
}

}  // namespace Base
