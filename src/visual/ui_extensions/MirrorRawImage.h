#pragma once

#include "platform/canvas/RawImage.h"
#include "visual/ui_extensions/MirrorUtil.h"

namespace Visual {

/// What `MirrorImage` is for an image, for the raw image on its object. It does not round to whole units.
class MirrorRawImage final : public MirrorModifier {
public:
    class Mirror {
    public:
        bool CanDraw() const { return true; }
        void Init(Visual::MirrorType mirrorType, Base::Ref<Engine::RawImage> rawImage);
        void Draw(MirrorUtil::Vertices& vertices) const;
        void ChangeVertexPos(const Engine::Rect& rect, MirrorUtil::Vertices& vertices) const;

    private:
        Visual::MirrorType _mirrorType = Visual::MirrorType::HORIZONTAL;
        Base::Ref<Engine::RawImage> _image;
    };

    /// A unit for each pixel of the part of the texture that is shown. Without a texture it does nothing.
    void SetNativeSize();

private:
    void Draw(MirrorUtil::Vertices& vertices) override;

    Mirror _workMirror;

    BOOST_DESCRIBE_CLASS(MirrorRawImage, (MirrorModifier), (), (), ())
};

}  // namespace Visual
