/*
 * Creates modules on demand from their interface type, keeps them in order of creation in one
 * registry, and drives their life cycle. The interface's name leads to the class, and a new
 * instance is initialised before it is listed. Start-up and ticks walk the list forwards; cleaning
 * up and shutdown walk it backwards, so a module is shut down before those it created or fetched
 * while initialising. Each change of the set raises `sRevision`, which makes the typed
 * `GetManager` look its module up again.
 */
#include "framework/base/FrameworkManager.h"

#include <algorithm>
#include <vector>

#include "base/Immortal.h"
#include "base/TypeRegistry.h"
#include "framework/RegisterTypes.h"
#include "framework/reference_pool/ReferencePool.h"

namespace Framework {
namespace {

struct Registry {
    // Owns every module, in order of creation. `updateModules` holds the ticked ones among them,
    // in the same order.
    std::vector<std::shared_ptr<FrameworkModule>> modules;
    std::vector<std::shared_ptr<IUpdateModule>> updateModules;
    bool isValid = false;
};

Registry& TheRegistry() {
    static Base::Immortal<Registry> registry;
    return *registry;
}

Base::Type ModuleClassOf(Base::Type interfaceType) {
    if (!interfaceType.IsInterface()) {
        throw FrameworkException(Base::Format("You must get module by interface, but '{0}' is not.", interfaceType));
    }
    if (!interfaceType.FullName().starts_with("Framework.")) {
        throw FrameworkException(Base::Format("You must get a Framework module, but '{0}' is not.", interfaceType));
    }
    // Drops the first letter of the interface's name: `Framework.Audio.IAudioManager` gives
    // `Framework.Audio.AudioManager`. The letter itself is not checked.
    const auto name = Base::Format("{0}.{1}", interfaceType.Namespace(), interfaceType.Name().substr(1));
    const auto moduleClass = Base::TypeRegistry::Find(name, LibraryName);
    if (!moduleClass) throw FrameworkException(Base::Format("Can not find Framework module type '{0}'.", name));
    return moduleClass;
}

// Both walks go by position and hold the module, because it may create modules or shut the registry down.
template <class Module, class Visit>
void Forwards(const std::vector<std::shared_ptr<Module>>& modules, Visit visit) {
    // The size is read again on each step, so a module that is created during the walk gets its
    // turn in the same pass, and an emptied list ends it.
    for (std::size_t i = 0; i < modules.size(); ++i) visit(*std::shared_ptr(modules[i]));
}

template <class Visit>
void Backwards(const std::vector<std::shared_ptr<FrameworkModule>>& modules, Visit visit) {
    // With three modules this visits 2, 1, 0. If visiting 2 empties the list, `i` becomes 1, which
    // is no longer below the size, and the walk ends.
    for (auto i = modules.size(); i-- > 0 && i < modules.size();) visit(*std::shared_ptr(modules[i]));
}

}  // namespace

// Starts above the 0 that the typed `GetManager` begins with, so its first call does a real
// lookup.
std::uint64_t FrameworkManager::sRevision = 1;

bool FrameworkManager::IsValid() {
    return TheRegistry().isValid;
}

std::shared_ptr<FrameworkModule> FrameworkManager::GetManager(Base::Type interfaceType) {
    const auto& modules = TheRegistry().modules;
    // Matches the exact class. A type that is not a framework interface throws here too; null only
    // means that the module has not been created.
    const auto found = std::ranges::find(modules, ModuleClassOf(interfaceType), &FrameworkModule::GetType);
    return found == modules.end() ? nullptr : *found;
}

std::shared_ptr<FrameworkModule> FrameworkManager::CreateManager(Base::Type interfaceType) {
    if (auto existing = GetManager(interfaceType)) return existing;

    const auto moduleClass = ModuleClassOf(interfaceType);
    auto module = moduleClass.CanCreate() ? moduleClass.Create().Share<FrameworkModule>() : nullptr;
    if (!module) throw FrameworkException(Base::Format("Can not create module '{0}'.", moduleClass));
    // Runs before the module is listed: if it throws, nothing is registered, and modules it
    // creates come earlier in the list.
    module->Init();

    auto& registry = TheRegistry();
    registry.modules.push_back(module);
    if (auto ticked = std::dynamic_pointer_cast<IUpdateModule>(module)) registry.updateModules.push_back(ticked);
    ++sRevision;
    return module;
}

void FrameworkManager::InitDone() {
    Forwards(TheRegistry().modules, [](FrameworkModule& module) { module.InitDone(); });
    // Set last, so it stays false when a module's `InitDone` throws.
    TheRegistry().isValid = true;
}

void FrameworkManager::Update(float elapseSeconds, float realElapseSeconds) {
    Forwards(TheRegistry().updateModules,
             [&](IUpdateModule& module) { module.Update(elapseSeconds, realElapseSeconds); });
}

void FrameworkManager::ReleaseUnused() {
    Backwards(TheRegistry().modules, [](FrameworkModule& module) { module.ReleaseUnused(); });
}

void FrameworkManager::Shutdown() {
    auto& registry = TheRegistry();
    Backwards(registry.modules, [](FrameworkModule& module) { module.Shutdown(); });
    {
        // Freed only once the registry reads as empty, since their destructors may ask it.
        const auto retired = std::exchange(registry, {});
        // Raised while `retired` still holds the modules. The weak pointers cached by the typed
        // `GetManager` could otherwise still hand out a retired module to a destructor that asks.
        ++sRevision;
    }
    // Comes last, so that objects which modules give back while they shut down or are destroyed
    // are cleared as well.
    ReferencePool::ClearAll();
}

}  // namespace Framework
