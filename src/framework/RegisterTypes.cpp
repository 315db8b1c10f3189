#include "framework/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "framework/asset/AssetManager.h"
#include "framework/event/EventManager.h"
#include "framework/http/HttpManager.h"
#include "framework/timer/TimerManager.h"

namespace Framework {

void RegisterTypes() {
    using Base::TypeRegistry::Add;
    Add<Asset::AssetManager>(LibraryName);
    Add<Event::EventManager>(LibraryName);
    Add<Http::HttpManager>(LibraryName);
    Add<TimerManager>(LibraryName);
}

}  // namespace Framework
