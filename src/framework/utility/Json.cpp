/*
 * Passes conversions to the installed backend and gives callers one kind of exception, whatever
 * the backend throws.
 */
#include "framework/utility/Json.h"

#include "framework/base/FrameworkException.h"

namespace Framework::Utility::Json {
namespace {

constinit std::shared_ptr<IJsonHelper> sJsonHelper;

template <class Convert>
auto ThroughHelper(std::string_view failureFormat, Convert convert) {
    // The copy keeps the backend alive when SetJsonHelper replaces it during the conversion.
    const auto helper = sJsonHelper;
    if (!helper) throw FrameworkException("JSON helper is invalid.");
    try {
        return convert(*helper);
    } catch (const FrameworkException&) {
        // Already the right kind, so it goes on without a second message around it. Other
        // exceptions are wrapped below, with the original kept as the cause.
        throw;
    } catch (...) {
        const auto error = std::current_exception();
        throw FrameworkException(Base::Format(failureFormat, Base::DescribeException(error)), error);
    }
}

}  // namespace

void SetJsonHelper(std::shared_ptr<IJsonHelper> jsonHelper) {
    sJsonHelper = std::move(jsonHelper);
}

std::string ToJson(const Base::Any& obj) {
    return ThroughHelper("Can not convert to JSON with exception '{0}'.",
                         [&](IJsonHelper& helper) { return helper.ToJson(obj); });
}

Base::Any ToObject(Base::Type objectType, std::string_view json) {
    return ThroughHelper("Can not convert to object with exception '{0}'.", [&](IJsonHelper& helper) {
        // Thrown inside the callback, so a missing helper is reported before a missing type.
        if (!objectType) throw FrameworkException("Object type is invalid.");
        return helper.ToObject(objectType, json);
    });
}

}  // namespace Framework::Utility::Json
