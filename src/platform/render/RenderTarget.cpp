#include "platform/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include "base/Format.h"

namespace Engine {

void RenderTarget::Activate() {
    if (!mFramebuffer) {
        Bind();
        mDepth = GlObject(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, mDepth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());

        GlObject framebuffer(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepth.Name());
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error(Base::Format("This device can not draw {0} x {1} pixels.", Width(), Height()));
        }
        mFramebuffer = std::move(framebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.Name());
    glViewport(0, 0, Width(), Height());
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::Clear(std::optional<Color> color) {
    Activate();
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Bitmap RenderTarget::ReadPixels() {
    Activate();
    Bitmap pixels(Width(), Height());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.At(0, 0).data());
    pixels.FlipRows();
    return pixels;
}

}  // namespace Engine
