#pragma once

#include "engine_framework/common/EngineFrameworkComponent.h"

// The components of the modules that need no backend and no settings.
namespace EngineFramework {

class EventComponent final : public EngineFrameworkComponent {
    void OnInit() override;
};

class FsmComponent final : public EngineFrameworkComponent {
    void OnInit() override;
};

class HttpComponent final : public EngineFrameworkComponent {
    void OnInit() override;
};

class NetComponent final : public EngineFrameworkComponent {
    void OnInit() override;
};

class ObjectPoolComponent final : public EngineFrameworkComponent {
    void OnInit() override;
};

class TimerComponent final : public EngineFrameworkComponent {
    void OnInit() override;
};

/// Keeps a place in the scene, and does nothing.
class FPSComponent final : public Engine::Component {};

}  // namespace EngineFramework
