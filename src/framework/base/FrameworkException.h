/*
 * Carries a message and optionally the exception behind it; `InnerException` is null when none was
 * given, so test it before handing it to `std::rethrow_exception`.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Framework {

/// A contract of the framework was broken.
class FrameworkException : public std::runtime_error {
public:
    explicit FrameworkException(const std::string& message = {}, std::exception_ptr innerException = nullptr)
        : std::runtime_error(message), mInnerException(std::move(innerException)) {}

    const std::exception_ptr& InnerException() const { return mInnerException; }

private:
    std::exception_ptr mInnerException;
};

}  // namespace Framework
