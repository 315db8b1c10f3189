/*
 * Makes and deletes OpenGL objects, and ties each name to the context it was made in. Contexts are
 * numbered from 1 as they open, so an object of a closed context no longer matches `sContext` and
 * its destructor leaves the name alone. Otherwise it could delete an unrelated object that has the
 * same name in a newer context.
 */
#include "platform/render/GlObject.h"

#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

std::uint64_t sCreatedCount = 0;
std::uint32_t sContextsOpened = 0;
std::uint32_t sContext = 0;  // Zero while none is open.

}  // namespace

GlObject::GlObject(Kind kind) : mKind(kind), mContext(sContext) {
    if (!IsContextOpen()) throw std::logic_error("Drawing needs an open display.");
    ++sCreatedCount;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &mName); break;
        case Kind::Buffer: glGenBuffers(1, &mName); break;
        case Kind::VertexArray: glGenVertexArrays(1, &mName); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &mName); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &mName); break;
        case Kind::Program: mName = glCreateProgram(); break;
    }
}

GlObject::GlObject(GlObject&& other) noexcept {
    *this = std::move(other);
}

// The swap hands the old object to `other`, whose destructor deletes it. A move construction swaps
// with default members, which leaves `other` empty.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(mKind, other.mKind);
    std::swap(mName, other.mName);
    std::swap(mContext, other.mContext);
    return *this;
}

GlObject::~GlObject() {
    if (!*this) return;
    switch (mKind) {
        case Kind::Texture: glDeleteTextures(1, &mName); break;
        case Kind::Buffer: glDeleteBuffers(1, &mName); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &mName); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &mName); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &mName); break;
        case Kind::Program: glDeleteProgram(mName); break;
    }
}

GlObject::operator bool() const {
    // The name is tested too, because a default object has context 0, which equals `sContext`
    // while none is open.
    return mName != 0 && mContext == sContext;
}

void GlObject::SetContextOpen(bool isOpen) {
    // Opening, closing and opening again gives 1, 0, 2, so objects from context 1 stay empty.
    sContext = isOpen ? ++sContextsOpened : 0;
}

bool GlObject::IsContextOpen() {
    return sContext != 0;
}

std::uint64_t GlObject::CreatedCount() {
    return sCreatedCount;
}

}  // namespace Engine
