/*
 * Answers type queries from the registry, either for all libraries in turn or for one name.
 */
#include "framework/utility/Assembly.h"

#include "base/Text.h"
#include "base/TypeRegistry.h"
#include "framework/base/FrameworkException.h"

namespace Framework::Utility::Assembly {

std::vector<std::string> GetAssemblies() {
    return Base::TypeRegistry::Libraries();
}

std::vector<Base::Type> GetTypes() {
    std::vector<Base::Type> types;
    for (const auto& library : GetAssemblies()) {
        for (const auto type : Base::TypeRegistry::TypesOf(library)) types.push_back(type);
    }
    return types;
}

void GetTypes(std::vector<Base::Type>& results) {
    results = GetTypes();
}

Base::Type GetType(std::string_view typeName) {
    if (typeName.empty()) throw FrameworkException("Type name is invalid.");
    if (const auto type = Base::TypeRegistry::Find(typeName)) return type;
    // Reached only when the whole text is no registered name. "Game.StartFlow, GameLogic" is split
    // at its last comma into "Game.StartFlow" and, once trimmed, "GameLogic". Without a comma the
    // result is the empty type.
    const auto comma = typeName.rfind(',');
    if (comma == std::string_view::npos) return {};
    return Base::TypeRegistry::Find(typeName.substr(0, comma), Base::Trim(typeName.substr(comma + 1)));
}

}  // namespace Framework::Utility::Assembly
