#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/TypeOf.h"

/// The classes that can be made by name. Each library lists its own in one `RegisterTypes` function. Main thread only.
namespace Base::TypeRegistry {

/// Throws std::invalid_argument when another type already has the name. Listing the same type again does nothing.
void Add(std::string_view library, Type type);

template <class... Types>
void Add(std::string_view library) {
    (Add(library, TypeOf<Types>()), ...);
}

/// Unlists a library's types, so that a newer build of it can list its own.
void Remove(std::string_view library);

/// The type with this full name, or none.
Type Find(std::string_view fullName);
Type Find(std::string_view fullName, std::string_view library);

/// In the order of their first registration.
std::vector<std::string> Libraries();
std::vector<Type> TypesOf(std::string_view library);

}  // namespace Base::TypeRegistry
