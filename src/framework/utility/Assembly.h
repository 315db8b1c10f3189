#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Type.h"

/// Finds the classes that configuration names, among those that the libraries have registered. Main thread only.
namespace Framework::Utility::Assembly {

/// The names of the libraries, in the order in which they registered.
std::vector<std::string> GetAssemblies();

std::vector<Base::Type> GetTypes();
void GetTypes(std::vector<Base::Type>& results);

/// The class with this full name, or none. "Name, Library" looks in that library only.
Base::Type GetType(std::string_view typeName);

}  // namespace Framework::Utility::Assembly
