/*
 * Turns values into JSON text, and text back into a value of a type chosen at run time.
 */
#include "engine_framework/utility/DefaultJsonHelper.h"

#include "base/Text.h"

namespace EngineFramework {

std::string DefaultJsonHelper::ToJson(const Base::Any& obj) {
    return obj.ToJson().ToString();
}

Base::Any DefaultJsonHelper::ToObject(Base::Type objectType, std::string_view json) {
    // Blank text and a JSON `null` both give an empty `Any`.
    if (Base::Trim(json).empty()) return {};
    const auto node = Base::JsonNode::Parse(json);
    return node.IsNull() ? Base::Any() : objectType.FromJson(node);
}

}  // namespace EngineFramework
