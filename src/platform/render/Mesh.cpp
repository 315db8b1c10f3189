/*
 * Keeps triangles in memory and sends them to OpenGL only when they are drawn. `Edit` marks the
 * sent copy as stale and drops the cached bounds; the next `Draw` of a sub-mesh with triangles
 * sends everything again through `Bind`. A sub-mesh is a start in the shared index list and ends
 * where the next one begins.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Bytes are normalized, so a colour byte of 255 reaches the shader as 1.0.
void Describe(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

template <class T>
void Send(GLenum slot, const GlObject& buffer, std::span<const T> items) {
    glBindBuffer(slot, buffer.Name());
    glBufferData(slot, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_DYNAMIC_DRAW);
}

template <class Items, class PointOf>
Bounds BoundsAround(const Items& items, PointOf pointOf) {
    // Without this, adding the two infinities would make the centre NaN.
    if (items.empty()) return {};
    Vector3 min(INFINITY);
    Vector3 max(-INFINITY);
    for (const auto& item : items) {
        min = glm::min(min, pointOf(item));
        max = glm::max(max, pointOf(item));
    }
    return Bounds::Between(min, max);
}

}  // namespace

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach(0);
    // Each matrix column is where one axis ends up, and the absolute values add up to the farthest
    // reach. With extents (2, 1, 0) and a quarter turn about z, (0, 2, 0) and (1, 0, 0) give (1,
    // 2, 0).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis]) * extents[axis]);
    return {matrix * Vector4(center, 1), reach};
}

// Call this again for changes after a draw, since writes through a kept reference do not mark the
// mesh as stale.
MeshBuilder& Mesh::Edit() {
    mIsSent = false;
    mSubMeshBounds.clear();
    return mGeometry;
}

void Mesh::Clear() {
    Edit().Clear();
    mSubMeshStarts.resize(1);
}

std::span<const std::uint32_t> Mesh::IndicesOf(int subMesh) const {
    const auto indices = mGeometry.Indices();
    // Starts can lie past the end when only the geometry was cleared. With starts 0, 6 and 12 but
    // six indices left, sub-meshes 1 and 2 come out empty.
    const auto start = std::min(mSubMeshStarts.at(subMesh), indices.size());
    const auto end = subMesh + 1 < SubMeshCount() ? mSubMeshStarts[subMesh + 1] : indices.size();
    return indices.subspan(start, std::clamp(end, start, indices.size()) - start);
}

Bounds Mesh::Bounds() const {
    return BoundsAround(mGeometry.Vertices(), [](const Vertex& vertex) { return vertex.position; });
}

const Bounds& Mesh::BoundsOf(int subMesh) const {
    const auto pointOf = [&](std::uint32_t index) { return mGeometry.Vertices()[index].position; };
    // The first call after an edit fills in the bounds of every sub-mesh up to the last.
    for (auto next = static_cast<int>(mSubMeshBounds.size()); next < SubMeshCount(); ++next) {
        mSubMeshBounds.push_back(BoundsAround(IndicesOf(next), pointOf));
    }
    return mSubMeshBounds.at(subMesh);
}

void Mesh::Draw(int subMesh) {
    const auto indices = IndicesOf(subMesh);
    if (indices.empty()) return;
    Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                   BufferOffset(mSubMeshStarts[subMesh] * sizeof(std::uint32_t)));
}

void Mesh::Bind() {
    // True for a new mesh, and again once the context of the old buffers is closed. `mIsSent` may
    // still be set from that context, so it is reset.
    if (!mLayout) {
        mLayout = GlObject(GlObject::Kind::VertexArray);
        mVertexBuffer = GlObject(GlObject::Kind::Buffer);
        mIndexBuffer = GlObject(GlObject::Kind::Buffer);
        mIsSent = false;
    }
    // The vertex array remembers the index buffer and the attributes, so it is bound before them,
    // and unchanged geometry needs nothing more.
    glBindVertexArray(mLayout.Name());
    if (std::exchange(mIsSent, true)) return;
    Send(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer, Geometry().Indices());
    Send(GL_ARRAY_BUFFER, mVertexBuffer, Geometry().Vertices());
    // An attribute takes the array buffer bound at this moment, so the vertices are sent first.
    Describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Describe(2, 2, GL_FLOAT, offsetof(Vertex, uv));
}

}  // namespace Engine
