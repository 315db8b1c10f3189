#pragma once

#include <optional>

#include "platform/render/Texture.h"

namespace Engine {

/// A device that can not draw in a format gives the nearest that it can.
struct TargetFormat {
    /// Channels are half floats, which may exceed 1, rather than bytes.
    bool isHdr = false;
    /// For each pixel. They are averaged when the target is read.
    int samples = 1;

    bool operator==(const TargetFormat&) const = default;
};

/// A texture that can be drawn into, with a depth and stencil buffer. Its operations need an open display.
class RenderTarget final : public Texture {
public:
    RenderTarget(int width, int height, TargetFormat format = {}) : Texture(width, height), mFormat(format) {}

    TargetFormat Format() const { return mFormat; }

    /// Sends the following draws to all of this target. Throws std::runtime_error when the device can not make it.
    void Activate() { Activate(*this); }
    /// The same, with the depth and stencil buffer of another. Throws std::invalid_argument unless that has the same
    /// size and samples.
    void Activate(RenderTarget& depth);
    /// Activates it, and clears depth, stencil and, when one is given, the colour.
    void Clear(std::optional<Color> color);
    /// The same for whichever target is active.
    static void ClearActive(std::optional<Color> color);

    /// Throws std::logic_error for half floats.
    Bitmap ReadPixels();
    void Bind() override;

private:
    unsigned GlFormat() const override;
    void CreateBuffers();
    GlObject CreateStorage(unsigned format) const;
    void Resolve();

    TargetFormat mFormat;
    GlObject mFramebuffer;
    GlObject mDepth;
    bool mHasOwnDepth = false;  // Attached, rather than another target's.

    // With several samples, draws go to `mSamples`, and the texture has a framebuffer of its own.
    GlObject mSamples;
    GlObject mResolved;
    bool mIsUnresolved = false;
};

}  // namespace Engine
