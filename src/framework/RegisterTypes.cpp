#include "framework/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "framework/timer/TimerManager.h"

namespace Framework {

void RegisterTypes() {
    using Base::TypeRegistry::Add;
    Add<Event::EventManager>(LibraryName);
    Add<TimerManager>(LibraryName);
}

}  // namespace Framework
