#pragma once

#include <vector>

#include "platform/canvas/Graphic.h"

namespace Visual {

/// Which part is drawn before it is mirrored: the left half, the top half, or the top left quarter.
enum class MirrorType { HORIZONTAL, VERTICAL, ALL };
BOOST_DESCRIBE_ENUM(MirrorType, HORIZONTAL, VERTICAL, ALL)

/// What the mirror effects do to a list of triangles, which has three vertices for each.
namespace MirrorUtil {

using Vertices = std::vector<Engine::Vertex>;

inline bool MirrorsX(MirrorType mirrorType) {
    return mirrorType == MirrorType::HORIZONTAL || mirrorType == MirrorType::ALL;
}
inline bool MirrorsY(MirrorType mirrorType) {
    return mirrorType == MirrorType::VERTICAL || mirrorType == MirrorType::ALL;
}

/// Drops the triangles of which two corners coincide. The order is not kept.
void RemoveInvalidVertex(Vertices& vertices);
/// Appends the mirror images. Throws std::out_of_range for a number that is no mirror type.
void MirrorVertex(const Engine::Rect& rect, Vertices& vertices, MirrorType mirrorType);
void ExtendLength(Vertices& vertices, std::size_t addLength);
Engine::Vector3 MirrorHorizontal(const Engine::Rect& rect, Engine::Vector3 position);
Engine::Vector3 MirrorVertical(const Engine::Rect& rect, Engine::Vector3 position);

}  // namespace MirrorUtil

/// What the two mirror modifiers share.
class MirrorModifier : public Engine::MeshModifier {
public:
    Visual::MirrorType MirrorType() const { return _mirrorType; }
    void SetMirrorType(Visual::MirrorType mirrorType);

    void ModifyMesh(Engine::MeshBuilder& mesh) final;

protected:
    virtual void Draw(MirrorUtil::Vertices& vertices) = 0;
    /// Gives the rectangle room for a picture of that size and its mirror images. Throws std::out_of_range for a number
    /// that is no mirror type.
    void FitTo(Engine::Vector2 pictureSize);

private:
    Visual::MirrorType _mirrorType = Visual::MirrorType::HORIZONTAL;
    MirrorUtil::Vertices _vertices;

    BOOST_DESCRIBE_CLASS(MirrorModifier, (Engine::MeshModifier), (), (), (_mirrorType))
};

}  // namespace Visual
