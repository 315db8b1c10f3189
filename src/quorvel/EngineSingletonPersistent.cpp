/*
 * Supplies the parts of the singleton template that do not depend on its class: choosing the
 * component and logging with the local time. `Instance` calls `AdoptOrHost` when it holds none,
 * with the components it found.
 */
#include "quorvel/EngineSingletonPersistent.h"

#include <chrono>
#include <ctime>

#include "platform/engine/Console.h"

namespace Quorvel::Detail {
namespace {

// In units of 100 ns since the start of the year 1.
std::int64_t LocalTicks() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto now = system_clock::now();
    const auto time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    // A default `sys_days` is 1970-01-01, so this is 719,162 days in ticks.
    const Ticks beforeEpoch = sys_days() - sys_days(year(1) / 1 / 1);
    // The offset includes daylight saving; one hour east of UTC adds 36,000,000,000 ticks.
    return (beforeEpoch + duration_cast<Ticks>(now.time_since_epoch()) + seconds(local.tm_gmtoff)).count();
}

}  // namespace

Base::Ref<Engine::Component> AdoptOrHost(Base::Type type, const std::vector<Base::Ref<Engine::Component>>& placed) {
    if (placed.empty()) {
        const auto host = Engine::SceneObject::Create("(singleton) " + type.FullName());
        // Only a newly made host is kept; an adopted component stays subject to its own scene.
        host->KeepAcrossScenes();
        return host->AddComponent(type);
    }
    if (placed.size() > 1) {
        Engine::Console::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
    } else {
        Engine::Console::Log(
            Base::Format("[Singleton] Instance '{0} parent is {1}", type, placed.front()->Transform().Parent()));
    }
    return placed.front();
}

void LogWithTime(std::string_view format, Base::Type type) {
    Engine::Console::Log(Base::Format(format, type, LocalTicks()));
}

}  // namespace Quorvel::Detail
