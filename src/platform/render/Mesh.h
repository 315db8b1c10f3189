#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/render/GlObject.h"
#include "platform/render/MeshBuilder.h"

namespace Engine {

/// An upright box.
struct Bounds {
    Vector3 center{0};
    /// Half of its size.
    Vector3 extents{0};

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }
    /// The upright box around this one, once that has been moved.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// Triangles to draw, in sub-meshes that are drawn one at a time. In a ".mesh" file, "uvs" and "colors" may be left
/// out:
///
///     { "positions": [[0, 0, 0], ...], "uvs": [[0, 0], ...], "colors": ["#fff", ...], "subMeshes": [[0, 1, 2, ...]] }
class Mesh final : public Asset {
public:
    const MeshBuilder& Geometry() const { return mGeometry; }
    /// The geometry, which is sent again before the next draw.
    MeshBuilder& Edit();
    void Clear();

    /// Triangles that are added from now on belong to another sub-mesh. The first one needs no such call.
    void BeginSubMesh() { mSubMeshStarts.push_back(mGeometry.Indices().size()); }
    int SubMeshCount() const { return static_cast<int>(mSubMeshStarts.size()); }
    /// Throws std::out_of_range.
    std::span<const std::uint32_t> IndicesOf(int subMesh) const;

    /// Around all vertices.
    Engine::Bounds Bounds() const;
    /// Around the vertices that a sub-mesh uses; kept until the next edit. Throws std::out_of_range.
    const Engine::Bounds& BoundsOf(int subMesh) const;

    /// With the shader that is in use.
    void Draw(int subMesh);

private:
    void Bind();

    MeshBuilder mGeometry;
    std::vector<std::size_t> mSubMeshStarts{0};
    mutable std::vector<Engine::Bounds> mSubMeshBounds;  // Empty when out of date.
    bool mIsSent = false;
    GlObject mLayout;
    GlObject mVertexBuffer;
    GlObject mIndexBuffer;
};

}  // namespace Engine
