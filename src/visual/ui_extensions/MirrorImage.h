#pragma once

#include "platform/canvas/Image.h"
#include "visual/ui_extensions/MirrorUtil.h"

namespace Visual {

/// A way to mirror an image's triangles.
class IMirror : public virtual Base::Object {
public:
    virtual bool CanDraw() const = 0;
    virtual void Init(MirrorType mirrorType, Base::Ref<Engine::Image> image) = 0;
    virtual void Draw(MirrorUtil::Vertices& vertices) = 0;
};

/// Squeezes the triangles into their part of the rectangle, on whole units, and mirrors them. It serves every draw
/// type.
class SimpleMirror final : public IMirror {
public:
    bool CanDraw() const override { return true; }
    void Init(MirrorType mirrorType, Base::Ref<Engine::Image> image) override;
    void Draw(MirrorUtil::Vertices& vertices) override;

    void ChangeVertexPos(const Engine::Rect& rect, MirrorUtil::Vertices& vertices) const;

private:
    MirrorType _mirrorType = MirrorType::HORIZONTAL;
    Base::Ref<Engine::Image> _image;
};

/// Shows the image on its object in a half or a quarter of its rectangle, and its mirror images in the rest, so that a
/// symmetric picture is stored only in part.
class MirrorImage final : public MirrorModifier {
public:
    /// Without a sprite it does nothing.
    void SetNativeSize();

private:
    void Draw(MirrorUtil::Vertices& vertices) override;

    SimpleMirror mMirror;

    BOOST_DESCRIBE_CLASS(MirrorImage, (MirrorModifier), (), (), ())
};

}  // namespace Visual
