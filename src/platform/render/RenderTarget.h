#pragma once

#include <optional>

#include "platform/render/Texture.h"

namespace Engine {

/// A texture that can be drawn into, with a depth and stencil buffer. Its operations need an open display.
class RenderTarget final : public Texture {
public:
    RenderTarget(int width, int height) : Texture(width, height) {}

    /// Sends the following draws to all of this target. Throws std::runtime_error when the device can not make it.
    void Activate();
    /// Activates it, and clears depth, stencil and, when one is given, the colour.
    void Clear(std::optional<Color> color);
    Bitmap ReadPixels();

private:
    GlObject mFramebuffer;
    GlObject mDepth;
};

}  // namespace Engine
