#include "platform/packages/PackageSystem.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Immortal.h"
#include "platform/engine/Runtime.h"
#include "platform/packages/Worker.h"

namespace Platform::Packages {
namespace {

struct State {
    bool isRunning = false;
    std::vector<std::shared_ptr<Package>> packages;
    Base::Ref<Package> defaultPackage;
};

State& Current() {
    static Base::Immortal<State> state;
    return *state;
}

}  // namespace

void PackageSystem::Initialize() {
    auto& atEnd = Engine::Runtime::Stage(Engine::FrameStage::Shutdown);
    if (!atEnd.Contains(&Shutdown)) atEnd.Add(&Shutdown);
    Current().isRunning = true;
}

void PackageSystem::Shutdown() {
    const auto state = std::exchange(Current(), {});
    for (const auto& package : state.packages) package->Shutdown();
    Operation::AbandonAll();
    Worker::FlushAll();
}

std::shared_ptr<Package> PackageSystem::Create(const std::string& name) {
    if (!Current().isRunning) throw std::logic_error("The package system is not initialised.");
    if (Find(name)) throw std::invalid_argument(Base::Format("The package '{0}' exists already.", name));
    return Current().packages.emplace_back(std::make_shared<Package>(name));
}

std::shared_ptr<Package> PackageSystem::Find(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &Package::PackageName);
    return found == All().end() ? nullptr : *found;
}

std::shared_ptr<Package> PackageSystem::Get(std::string_view name) {
    auto package = Find(name);
    if (!package) throw std::invalid_argument(Base::Format("There is no package '{0}'.", name));
    return package;
}

const std::vector<std::shared_ptr<Package>>& PackageSystem::All() {
    return Current().packages;
}

std::shared_ptr<Package> PackageSystem::Default() {
    auto package = Current().defaultPackage.Lock();
    if (!package) throw std::logic_error("No default package is set.");
    return package;
}

void PackageSystem::SetDefault(Package& package) {
    Current().defaultPackage = package;
}

}  // namespace Platform::Packages
