/*
 * Lets a texture be drawn into, with framebuffers that are made on first use and again after the
 * context was replaced. With several samples, drawing goes to a separate renderbuffer, and the
 * texture gets the picture only when `Resolve` copies it over. `Activate` marks that copy as
 * stale, and `Bind` and `ReadPixels` bring it up to date before the picture is read.
 */
#include "platform/render/RenderTarget.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "base/Format.h"

namespace Engine {
namespace {

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GlObject BindNewFramebuffer() {
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return framebuffer;
}

void Attach(GLenum slot, const GlObject& storage) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, storage.Name());
}

}  // namespace

void RenderTarget::Activate(RenderTarget& depth) {
    if (depth.Size() != Size() || depth.mFormat.samples != mFormat.samples) {
        throw std::invalid_argument("Targets that share a depth buffer have the same size and samples.");
    }
    CreateBuffers();
    depth.CreateBuffers();
    // Bound only now, because `CreateBuffers` may leave another framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.Name());
    // A borrowed depth buffer is attached on each call; only the target's own, when still in
    // place, is left as it is.
    if (!mHasOwnDepth || &depth != this) Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth.mDepth);
    mHasOwnDepth = &depth == this;
    mIsUnresolved = true;
    glViewport(0, 0, Width(), Height());
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::Clear(std::optional<Color> color) {
    Activate();
    ClearActive(color);
}

void RenderTarget::ClearActive(std::optional<Color> color) {
    // `glClear` obeys the write masks, so masks left by an earlier draw would keep old depth or
    // colour.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Bitmap RenderTarget::ReadPixels() {
    if (mFormat.isHdr) throw std::logic_error("A target of half floats can not be read as bytes.");
    Activate();
    Resolve();
    // `glReadPixels` can not read a multisampled framebuffer, so the resolved one is read.
    if (mResolved) glBindFramebuffer(GL_READ_FRAMEBUFFER, mResolved.Name());
    Bitmap pixels(Width(), Height());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.At(0, 0).data());
    // OpenGL delivers the bottom row first.
    pixels.FlipRows();
    return pixels;
}

void RenderTarget::Bind() {
    Resolve();
    Texture::Bind();
}

unsigned RenderTarget::GlFormat() const {
    // Without the extension, an HDR target falls back to eight bits per channel.
    return mFormat.isHdr && SDL_GL_ExtensionSupported("GL_EXT_color_buffer_float") ? GL_RGBA16F : GL_RGBA8;
}

void RenderTarget::CreateBuffers() {
    if (mFramebuffer) return;
    Texture::Bind();
    auto framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
    if (mFormat.samples > 1) {
        // The framebuffer that holds the texture becomes `mResolved`, and the new one, now bound,
        // takes the multisampled colour and the depth below.
        mResolved = std::exchange(framebuffer, BindNewFramebuffer());
        mSamples = CreateStorage(GlFormat());
        Attach(GL_COLOR_ATTACHMENT0, mSamples);
    }
    mDepth = CreateStorage(GL_DEPTH24_STENCIL8);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, mDepth);
    mHasOwnDepth = true;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(Base::Format("This device can not draw {0} x {1} pixels.", Width(), Height()));
    }
    // Set last, so after a throw `mFramebuffer` is still empty and the next call starts over.
    mFramebuffer = std::move(framebuffer);
}

GlObject RenderTarget::CreateStorage(unsigned format) const {
    GlObject storage(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
    // Asking for 8 samples where the device allows 4 gives 4. Colour and depth both come through
    // here, so their sample counts agree, as a complete framebuffer requires.
    const int samples = mFormat.samples > 1 ? std::min(mFormat.samples, Integer(GL_MAX_SAMPLES)) : 0;
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Width(), Height());
    return storage;
}

// This happens in the middle of setting up a draw into another target, whose state must survive.
void RenderTarget::Resolve() {
    // Clearing the flag makes further calls free until the next `Activate`.
    if (!mResolved || !std::exchange(mIsUnresolved, false)) return;
    const auto active = Integer(GL_DRAW_FRAMEBUFFER_BINDING);
    const bool isClipped = glIsEnabled(GL_SCISSOR_TEST);
    // A blit is clipped by the scissor too, and would copy only part of the picture.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mResolved.Name());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, active);
    if (isClipped) glEnable(GL_SCISSOR_TEST);
}

}  // namespace Engine
