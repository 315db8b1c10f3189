/*
 * Collects vertices and the indices that join them into triangles. Every index stays below the
 * vertex count: `AddTriangle` checks it, and the bulk methods derive their indices from that
 * count. `GetTriangleList` relies on this and looks vertices up unchecked.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

ByteColor ByteColor::From(const Color& color) {
    const auto byte = [](float channel) {
        // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128. NaN fails the comparison and
        // becomes 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void MeshBuilder::Clear() {
    mVertices.clear();
    mIndices.clear();
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (std::max({a, b, c}) >= VertexCount()) throw std::out_of_range("A triangle names a vertex that is not there.");
    mIndices.insert(mIndices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(const Rect& rect, const Color& color, const Rect& uv) {
    const auto first = VertexCount();
    const auto bytes = ByteColor::From(color);
    for (const Vector2 corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
        AddVertex({{rect.Min() + corner * rect.Size(), 0}, bytes, uv.Min() + corner * uv.Size()});
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

std::span<Vertex> MeshBuilder::Append(const MeshBuilder& other) {
    // A vector can not insert its own range, and the index loop would grow the list it walks, so a
    // copy is appended instead.
    if (&other == this) return Append(MeshBuilder(other));
    const auto first = VertexCount();
    mVertices.insert(mVertices.end(), other.mVertices.begin(), other.mVertices.end());
    // With four vertices already there, index 0 of the other builder becomes 4.
    for (const auto index : other.mIndices) mIndices.push_back(first + index);
    return Vertices().subspan(first);
}

void MeshBuilder::GetTriangleList(std::vector<Vertex>& corners) const {
    corners.clear();
    // Shared vertices are repeated: a quad's four come out as six.
    for (const auto index : mIndices) corners.push_back(mVertices[index]);
}

void MeshBuilder::AddTriangleList(std::span<const Vertex> corners) {
    // Leftover corners are dropped: of eight, six are used.
    for (const auto& corner : corners.first(corners.size() / 3 * 3)) {
        mIndices.push_back(VertexCount());
        AddVertex(corner);
    }
}

}  // namespace Engine
