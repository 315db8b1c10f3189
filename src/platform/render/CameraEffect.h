#pragma once

#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"

namespace Engine {

/// A component that adds to the picture of the camera on its object, through a command buffer that it records anew
/// before each render. Without a camera it writes an error line when it is enabled. An override of a callback calls the
/// base's.
class CameraEffect : public Component {
protected:
    CameraEffect(std::string bufferName, CameraStage stage) : mBuffer(std::move(bufferName)), mStage(stage) {}

    void OnEnable() override;
    void OnDisable() override;

    /// `commands` is empty. When this throws, nothing of it is drawn.
    virtual void Record(CommandBuffer& commands, const Camera& camera) = 0;

private:
    void Rebuild();

    CommandBuffer mBuffer;
    CameraStage mStage;
    Base::Ref<Camera> mCamera;

    BOOST_DESCRIBE_CLASS(CameraEffect, (Component), (), (), ())
};

}  // namespace Engine
