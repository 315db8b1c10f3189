/*
 * Supplies the triangle work that the mirror components share. ModifyMesh takes the mesh out as a
 * triangle list, lets the derived class's Draw change it, and writes it back in place of the old
 * one. MirrorVertex only appends reflections, so the vertices must already be squeezed into their
 * part.
 */
#include "visual/ui_extensions/MirrorUtil.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "base/Format.h"

namespace Visual {

namespace {

void Check(MirrorType mirrorType) {
    if (MirrorUtil::MirrorsX(mirrorType) || MirrorUtil::MirrorsY(mirrorType)) return;
    throw std::out_of_range(Base::Format("mirrorType can not be {0}.", mirrorType));
}

bool Coincide(const Engine::Vertex& a, const Engine::Vertex& b) {
    const auto gap = a.position - b.position;
    // The limit applies to the squared distance, so it means 0.00001 units.
    return glm::dot(gap, gap) < 1e-10f;
}

}  // namespace

void MirrorUtil::RemoveInvalidVertex(Vertices& vertices) {
    // One or two vertices left over after the last whole triangle are dropped too.
    auto end = vertices.end() - std::ssize(vertices) % 3;
    for (auto at = vertices.begin(); at < end;) {
        if (Coincide(at[0], at[1]) || Coincide(at[1], at[2]) || Coincide(at[2], at[0])) {
            end -= 3;
            // The last triangle fills the gap, and `at` stays where it is, so that this one is
            // checked next. The triangles' order is not kept.
            if (at != end) std::copy_n(end, 3, at);
        } else {
            at += 3;
        }
    }
    vertices.erase(end, vertices.end());
}

void MirrorUtil::MirrorVertex(const Engine::Rect& rect, Vertices& vertices, MirrorType mirrorType) {
    Check(mirrorType);
    // ALL ends with four times the vertices, the others with twice: 6 become 24 or 12.
    ExtendLength(vertices, vertices.size() * (mirrorType == MirrorType::ALL ? 3 : 1));
    const auto appendCopies = [&](auto mirror) {
        // `count` is taken beforehand, as the loop appends to the list that it reads.
        for (std::size_t i = 0, count = vertices.size(); i < count; ++i) {
            auto copy = vertices[i];
            copy.position = mirror(rect, copy.position);
            vertices.push_back(copy);
        }
    };
    if (MirrorsX(mirrorType)) appendCopies(MirrorHorizontal);
    // For ALL this also copies the horizontal reflections, which fills the fourth quarter.
    if (MirrorsY(mirrorType)) appendCopies(MirrorVertical);
}

void MirrorUtil::ExtendLength(Vertices& vertices, std::size_t addLength) {
    vertices.reserve(vertices.size() + addLength);
}

Engine::Vector3 MirrorUtil::MirrorHorizontal(const Engine::Rect& rect, Engine::Vector3 position) {
    return {rect.Center().x * 2 - position.x, position.y, position.z};
}

Engine::Vector3 MirrorUtil::MirrorVertical(const Engine::Rect& rect, Engine::Vector3 position) {
    return {position.x, rect.Center().y * 2 - position.y, position.z};
}

void MirrorModifier::SetMirrorType(Visual::MirrorType mirrorType) {
    if (std::exchange(_mirrorType, mirrorType) != mirrorType) SetVerticesDirty();
}

void MirrorModifier::ModifyMesh(Engine::MeshBuilder& mesh) {
    if (!IsRunning()) return;
    mesh.GetTriangleList(_vertices);
    Draw(_vertices);
    mesh.Clear();
    mesh.AddTriangleList(_vertices);
}

void MirrorModifier::FitTo(Engine::Vector2 pictureSize) {
    Check(_mirrorType);
    // A picture of 100 by 50, mirrored both ways, gets 200 by 100.
    const Engine::Vector2 copies(MirrorUtil::MirrorsX(_mirrorType) ? 2 : 1, MirrorUtil::MirrorsY(_mirrorType) ? 2 : 1);
    const auto anchor = RectTransform().Anchors().min;
    RectTransform().SetAnchors({anchor, anchor});
    RectTransform().SetSizeDelta(pictureSize * copies);
    SetVerticesDirty();
}

}  // namespace Visual
