#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/TypeOf.h"

/// JSON through a replaceable backend, which the entry object installs. A backend's error is wrapped in a
/// `FrameworkException`. See base/JsonMapping.h for how a struct becomes mappable.
namespace Framework::Utility::Json {

class IJsonHelper : public virtual Base::Object {
public:
    virtual std::string ToJson(const Base::Any& obj) = 0;
    /// Null for an empty text and for "null".
    virtual Base::Any ToObject(Base::Type objectType, std::string_view json) = 0;
};

/// Null removes the backend.
void SetJsonHelper(std::shared_ptr<IJsonHelper> jsonHelper);

std::string ToJson(const Base::Any& obj);
Base::Any ToObject(Base::Type objectType, std::string_view json);

/// Nothing for an empty text and for "null".
template <Base::JsonMappable T>
std::optional<T> ToObject(std::string_view json) {
    const auto object = ToObject(Base::TypeOf<T>(), json);
    return object.IsNull() ? std::nullopt : std::optional(object.template Cast<T>());
}

}  // namespace Framework::Utility::Json
