/*
 * Puts eight tinted copies of a mesh, shifted by the rim's width, before the mesh itself, which
 * comes last to be drawn over them.
 */
#include "platform/canvas/OutlineEffect.h"

#include <glm/geometric.hpp>

namespace Engine {

void OutlineEffect::SetColor(Engine::Color color) {
    if (std::exchange(mColor, color) != color) SetVerticesDirty();
}

void OutlineEffect::ModifyMesh(MeshBuilder& mesh) {
    constexpr Vector2 Directions[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const auto face = mesh;
    mesh.Clear();
    for (const auto direction : Directions) {
        // Normalizing keeps diagonal copies as near as straight ones.
        const Vector3 offset(glm::normalize(direction) * mWidth, 0);
        for (auto& vertex : mesh.Append(face)) {
            vertex.position += offset;
            vertex.color = ByteColor::From(mColor * Engine::Color{1, 1, 1, vertex.color.ToColor().a});
        }
    }
    mesh.Append(face);
}

}  // namespace Engine
