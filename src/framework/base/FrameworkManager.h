#pragma once

#include <cstdint>
#include <memory>

#include "base/TypeOf.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/FrameworkModule.h"

namespace Framework {

/// The registry of the modules, and their frame loop. `Framework.X.IName` is served by the framework's own class
/// `Framework.X.Name`. An error from a module ends the pass and reaches the caller. Main thread only.
class FrameworkManager {
public:
    FrameworkManager() = delete;

    /// True from `InitDone` to `Shutdown`.
    static bool IsValid();

    /// The module for interface `T`, created and initialised when it does not exist yet.
    template <class T>
    static std::shared_ptr<T> CreateManager() {
        return std::dynamic_pointer_cast<T>(CreateManager(Base::TypeOf<T>()));
    }

    /// The module for interface `T`, or null, in constant time. A restart replaces it, so keep a `ModuleRef` instead.
    template <class T>
    static std::shared_ptr<T> GetManager() {
        static std::weak_ptr<T> module;
        static std::uint64_t revision = 0;
        if (revision != sRevision) {
            module = std::dynamic_pointer_cast<T>(GetManager(Base::TypeOf<T>()));
            revision = sRevision;
        }
        return module.lock();
    }

    static void InitDone();
    static void Update(float elapseSeconds, float realElapseSeconds);
    static void ReleaseUnused();
    /// Shuts the modules down from the last created to the first, then empties the registry and the reference pool.
    static void Shutdown();

private:
    static std::shared_ptr<FrameworkModule> CreateManager(Base::Type interfaceType);
    static std::shared_ptr<FrameworkModule> GetManager(Base::Type interfaceType);

    static std::uint64_t sRevision;  // Counts the changes to the set of modules.
};

/// A field that stands for a module. It resolves on each use, so it can not dangle across a restart.
template <class T>
class ModuleRef {
public:
    std::shared_ptr<T> Get() const { return FrameworkManager::GetManager<T>(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Throws `FrameworkException` while the module does not exist.
    std::shared_ptr<T> operator->() const {
        auto module = Get();
        if (!module) throw FrameworkException(Base::Format("Module '{0}' does not exist.", Base::TypeOf<T>()));
        return module;
    }
    T& operator*() const { return *operator->(); }
};

}  // namespace Framework
