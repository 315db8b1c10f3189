/*
 * Holds the types that can be looked up by full name, together with the library that listed them.
 * `Add` puts a new entry into both a map for `Find` and a list that keeps the order for
 * `Libraries` and `TypesOf`. `Remove` has to take entries out of both.
 */
#include "base/TypeRegistry.h"

#include <algorithm>

#include <boost/unordered/unordered_flat_map.hpp>

#include "base/Immortal.h"

namespace Base::TypeRegistry {
namespace {

struct Entry {
    std::string library;
    Type type;
};

struct Registry {
    std::vector<Entry> inOrder;
    boost::unordered_flat_map<std::string_view, Entry, std::hash<std::string_view>> byName;
};

Registry& TheRegistry() {
    static Immortal<Registry> registry;
    return *registry;
}

}  // namespace

void Add(std::string_view library, Type type) {
    auto& registry = TheRegistry();
    // The map's key is a view into the type's own record, not a copy. A null type throws
    // `NullError` here, before anything is stored.
    const auto [entry, isNew] = registry.byName.try_emplace(type.FullName(), Entry{std::string(library), type});
    if (isNew) {
        registry.inOrder.push_back(entry->second);
    } else if (entry->second.type != type) {
        throw std::invalid_argument(
            Format("The type name '{0}' is already registered by '{1}'.", type, entry->second.library));
    }
}

void Remove(std::string_view library) {
    auto& registry = TheRegistry();
    // `TypesOf` reads `inOrder`, so the names must leave the map before the list is cleared of
    // them.
    for (const auto type : TypesOf(library)) registry.byName.erase(type.FullName());
    std::erase_if(registry.inOrder, [&](const Entry& entry) { return entry.library == library; });
}

Type Find(std::string_view fullName) {
    const auto& byName = TheRegistry().byName;
    const auto found = byName.find(fullName);
    return found == byName.end() ? Type() : found->second.type;
}

Type Find(std::string_view fullName, std::string_view library) {
    const auto& byName = TheRegistry().byName;
    const auto found = byName.find(fullName);
    // A type that another library listed under this name counts as not found.
    return found == byName.end() || found->second.library != library ? Type() : found->second.type;
}

std::vector<std::string> Libraries() {
    std::vector<std::string> libraries;
    for (const auto& entry : TheRegistry().inOrder) {
        // Keeps the first occurrence, so entries from libraries A, B, A give A, B.
        if (std::ranges::count(libraries, entry.library) == 0) libraries.push_back(entry.library);
    }
    return libraries;
}

std::vector<Type> TypesOf(std::string_view library) {
    std::vector<Type> types;
    for (const auto& entry : TheRegistry().inOrder) {
        if (entry.library == library) types.push_back(entry.type);
    }
    return types;
}

}  // namespace Base::TypeRegistry
