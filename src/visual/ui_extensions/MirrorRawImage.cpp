/*
 * Does the mirroring for a raw image: Draw squeezes the vertices towards the left or top edge,
 * removes collapsed triangles and has the reflections appended. Init has to come before Draw,
 * which reads the image's rectangle.
 */
#include "visual/ui_extensions/MirrorRawImage.h"

#include <glm/common.hpp>

namespace Visual {

void MirrorRawImage::Mirror::Init(Visual::MirrorType mirrorType, Base::Ref<Engine::RawImage> rawImage) {
    _mirrorType = mirrorType;
    _image = std::move(rawImage);
}

void MirrorRawImage::Mirror::Draw(MirrorUtil::Vertices& vertices) const {
    const auto rect = _image->RectTransform().Rect();
    ChangeVertexPos(rect, vertices);
    MirrorUtil::RemoveInvalidVertex(vertices);
    MirrorUtil::MirrorVertex(rect, vertices, _mirrorType);
}

void MirrorRawImage::Mirror::ChangeVertexPos(const Engine::Rect& rect, MirrorUtil::Vertices& vertices) const {
    for (auto& vertex : vertices) {
        auto& position = vertex.position;
        // With the left edge at -50, the range from -50 to 50 becomes -50 to 0.
        if (MirrorUtil::MirrorsX(_mirrorType)) position.x = (position.x + rect.x) * 0.5f;
        if (MirrorUtil::MirrorsY(_mirrorType)) position.y = (position.y + rect.y + rect.height) * 0.5f;
    }
}

void MirrorRawImage::SetNativeSize() {
    const auto image = Graphic().As<Engine::RawImage>();
    // The coordinates' size may be negative, hence `abs`: 256 pixels at -0.5 give 128.
    if (image && image->Texture()) FitTo(glm::round(image->Texture()->Size() * glm::abs(image->Coordinates().Size())));
}

void MirrorRawImage::Draw(MirrorUtil::Vertices& vertices) {
    _workMirror.Init(MirrorType(), Graphic().As<Engine::RawImage>());
    _workMirror.Draw(vertices);
}

}  // namespace Visual
