#include "base/JsonMapping.h"

#include "base/Format.h"
#include "base/Type.h"

namespace Base {

std::shared_ptr<Object> JsonContext::ReadReference(const JsonNode&, const std::type_info& wanted) {
    throw FormatError(Format("a reference to a '{0}' can only stand in a scene or an asset", Type::From(wanted)));
}

JsonNode JsonContext::WriteReference(const std::shared_ptr<Object>& target) {
    throw FormatError(Format("a reference to a '{0}' has no JSON form", target->GetType()));
}

void Detail::FailReference(const Object& found, const std::type_info& wanted) {
    throw FormatError(Format("expected a '{0}', found a '{1}'", Type::From(wanted), found.GetType()));
}

}  // namespace Base
