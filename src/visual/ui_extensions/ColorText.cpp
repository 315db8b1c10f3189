/*
 * Recolours a mesh by vertex position along one axis, blending from EndColor at the low end to
 * StartColor at the high end.
 */
#include "visual/ui_extensions/ColorText.h"

#include <algorithm>
#include <cmath>

namespace Visual {

void ColorText::ModifyMesh(Engine::MeshBuilder& mesh) {
    if (!IsRunning() || mesh.Indices().empty()) return;
    if (GradientType != TextType::Vertical && GradientType != TextType::Horizontal) return;
    const int axis = GradientType == TextType::Vertical ? 1 : 0;
    const auto along = [&](std::uint32_t index) { return mesh.Vertices()[index].position[axis]; };
    // Only vertices that triangles use count, so a stray one does not stretch the gradient.
    const auto [lowest, highest] = std::ranges::minmax(mesh.Indices(), {}, along);
    const float min = along(lowest);
    const float extent = along(highest) - min;

    for (auto& vertex : mesh.Vertices()) {
        // With an Offset of 0.25 the middle gives 0.25, and the lowest quarter is clamped to 0.
        const float share = extent > 0 ? (vertex.position[axis] - min) / extent - Offset : 1;
        const float t = std::fmin(std::fmax(share, 0.0f), 1.0f);
        const auto mix = [t](float end, float start) { return static_cast<std::uint8_t>(end + t * (start - end)); };
        vertex.color = {mix(EndColor.r, StartColor.r), mix(EndColor.g, StartColor.g), mix(EndColor.b, StartColor.b),
                        mix(EndColor.a, StartColor.a)};
    }
}

}  // namespace Visual
