/*
 * Mirrors an image by moving each vertex halfway towards the left or top edge, which makes room
 * for the reflected copies. MirrorImage gives SimpleMirror the current type and image before each
 * drawing, as Draw reads both.
 */
#include "visual/ui_extensions/MirrorImage.h"

#include <cmath>

namespace Visual {

namespace {

double Hundredths(float value) {
    return std::trunc(value * 100);
}

/// The whole unit nearest to the middle between the two; of two as near, the even one.
float Midway(float value, double edgeHundredths) {
    // 0.005 both halves and turns hundredths back into units: 30 with an edge at -50 gives -2000 *
    // 0.005 = -10.
    return std::nearbyint(static_cast<float>(Hundredths(value) + edgeHundredths) * 0.005f);
}

}  // namespace

void SimpleMirror::Init(MirrorType mirrorType, Base::Ref<Engine::Image> image) {
    _mirrorType = mirrorType;
    _image = std::move(image);
}

void SimpleMirror::Draw(MirrorUtil::Vertices& vertices) {
    const auto rect = _image->RectTransform().Rect();
    ChangeVertexPos(rect, vertices);
    // Comes after the squeeze, since rounding can make corners coincide, and before copies are
    // made of them.
    MirrorUtil::RemoveInvalidVertex(vertices);
    MirrorUtil::MirrorVertex(rect, vertices, _mirrorType);
}

void SimpleMirror::ChangeVertexPos(const Engine::Rect& rect, MirrorUtil::Vertices& vertices) const {
    const double left = Hundredths(rect.x);
    // `rect.y` is the lower edge, so the height is added to reach the top.
    const double top = Hundredths(rect.y) + Hundredths(rect.height);
    for (auto& vertex : vertices) {
        if (MirrorUtil::MirrorsX(_mirrorType)) vertex.position.x = Midway(vertex.position.x, left);
        if (MirrorUtil::MirrorsY(_mirrorType)) vertex.position.y = Midway(vertex.position.y, top);
    }
}

void MirrorImage::SetNativeSize() {
    const auto image = Graphic().As<Engine::Image>();
    if (image && image->Sprite()) FitTo(image->NativeSize());
}

void MirrorImage::Draw(MirrorUtil::Vertices& vertices) {
    mMirror.Init(MirrorType(), Graphic().As<Engine::Image>());
    mMirror.Draw(vertices);
}

}  // namespace Visual
