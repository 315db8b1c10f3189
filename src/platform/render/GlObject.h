#pragma once

#include <cstdint>

namespace Engine {

/// Owns the name of one object of the drawing context. It reads as empty once that context is closed, so an asset may
/// outlive the display.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    /// Throws std::logic_error without a context.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    explicit operator bool() const;
    unsigned Name() const { return mName; }

    /// The display calls this as it opens and closes its context.
    static void SetContextOpen(bool isOpen);
    static bool IsContextOpen();
    /// How many this process has made.
    static std::uint64_t CreatedCount();

private:
    Kind mKind = Kind::Texture;
    unsigned mName = 0;
    std::uint32_t mContext = 0;
};

}  // namespace Engine
