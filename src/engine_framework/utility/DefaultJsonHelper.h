#pragma once

#include "framework/utility/Json.h"

namespace EngineFramework {

/// The JSON backend over the described fields of a type. It writes the compact form.
class DefaultJsonHelper : public Framework::Utility::Json::IJsonHelper {
public:
    std::string ToJson(const Base::Any& obj) override;
    Base::Any ToObject(Base::Type objectType, std::string_view json) override;
};

}  // namespace EngineFramework
