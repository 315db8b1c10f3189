#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"

namespace GameLogic {

/// The base of the play logic's camera components. An override of `OnWake` calls this one.
class UniversalCamera : public Engine::Component {
protected:
    void OnWake() override { m_camera = Owner().GetOrAddComponent<Engine::Camera>(); }
    /// For derived classes to call.
    virtual void AddToUniCamerasMgr() = 0;

    Base::Ref<Engine::Camera> m_camera;
};

}  // namespace GameLogic
