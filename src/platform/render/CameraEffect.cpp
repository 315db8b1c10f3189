/*
 * Records a command buffer anew whenever its camera is about to draw, and attaches it to that
 * camera for one stage.
 */
#include "platform/render/CameraEffect.h"

#include "platform/engine/Console.h"
#include "platform/engine/SceneObject.h"

namespace Engine {

void CameraEffect::OnEnable() {
    mCamera = Owner().GetComponent<Camera>();
    if (!mCamera) return Console::Error(Base::Format("The '{0}' on '{1}' has no camera.", GetType(), Name()), this);
    mCamera->BeforeRender().Add({this, &CameraEffect::Rebuild});
}

void CameraEffect::OnDisable() {
    mBuffer.Clear();
    if (!mCamera) return;
    mCamera->BeforeRender().Remove({this, &CameraEffect::Rebuild});
    mCamera->RemoveCommandBuffer(mStage, mBuffer);
}

void CameraEffect::Rebuild() {
    if (!IsRunning() || !mCamera) return;
    // Detached before recording, so that the buffer is not attached twice, and stays off the
    // camera if Record throws.
    mCamera->RemoveCommandBuffer(mStage, mBuffer);
    mBuffer.Clear();
    Record(mBuffer, *mCamera);
    // Record may have stopped this component or destroyed the camera.
    if (IsRunning() && mCamera) mCamera->AddCommandBuffer(mStage, mBuffer);
}

}  // namespace Engine
