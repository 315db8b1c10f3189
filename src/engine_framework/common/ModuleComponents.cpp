#include "engine_framework/common/ModuleComponents.h"

#include "framework/event/IEventManager.h"
#include "framework/fsm/IFsmManager.h"
#include "framework/http/IHttpManager.h"
#include "framework/net/INetManager.h"
#include "framework/object_pool/IObjectPoolManager.h"
#include "framework/timer/ITimerManager.h"

namespace EngineFramework {

void EventComponent::OnInit() {
    CreateModule<Framework::Event::IEventManager>("Event manager is invalid.");
}

void FsmComponent::OnInit() {
    CreateModule<Framework::Fsm::IFsmManager>("Fsm manager is invalid.");
}

void HttpComponent::OnInit() {
    CreateModule<Framework::Http::IHttpManager>("Http manager is invalid.");
}

void NetComponent::OnInit() {
    CreateModule<Framework::Net::INetManager>("Net manager is invalid.");
}

void ObjectPoolComponent::OnInit() {
    CreateModule<Framework::ObjectPool::IObjectPoolManager>("Object pool manager is invalid.");
}

void TimerComponent::OnInit() {
    CreateModule<Framework::ITimerManager>("Timer manager is invalid.");
}

}  // namespace EngineFramework
