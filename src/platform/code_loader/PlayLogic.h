#pragma once

#include "base/TypeRegistry.h"

/// The version of everything that play logic is compiled against. Raise it with every release of the client whose
/// headers change a layout, a virtual function or an inline function.
#define RAVELUND_INTERFACE_VERSION "2"

#define RAVELUND_INTERFACE_MARK "Ravelund play logic for client interface "

/// Stands once in the play logic, at global scope, and lists the classes that the client may find by name:
///
///     struct Entry { static void Start(); };
///     BOOST_DESCRIBE_STRUCT(Entry, (), (Start))
///     RAVELUND_PLAY_LOGIC(Entry, HallWindow)
#define RAVELUND_PLAY_LOGIC(...)                                                                    \
    extern "C" const char RavelundInterface[] = RAVELUND_INTERFACE_MARK RAVELUND_INTERFACE_VERSION; \
    extern "C" void RavelundRegisterTypes(const char* library) {                                    \
        Base::TypeRegistry::Add<__VA_ARGS__>(library);                                              \
    }
