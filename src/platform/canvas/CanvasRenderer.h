#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"

namespace Engine {

/// Holds what the graphic on its object last built. The graphic adds it.
class CanvasRenderer final : public Component {
public:
    /// In the object's own coordinates, after the mesh modifiers.
    const MeshBuilder& Mesh() const { return mMesh; }

    /// Multiplies every colour, without a rebuild of the mesh.
    Color Tint() const { return mTint; }
    void SetTint(Color tint) { mIsChanged |= std::exchange(mTint, tint) != tint; }

private:
    friend class CanvasBatch;
    friend class Graphic;

    MeshBuilder mMesh;
    std::shared_ptr<Texture> mTexture;
    std::shared_ptr<Material> mMaterial;
    Color mTint;
    bool mSnapsToPixels = false;

    // Against the batch that was last made.
    bool mIsChanged = true;
    Matrix4 mPlacement{1};

    BOOST_DESCRIBE_CLASS(CanvasRenderer, (Component), (), (), (mTint))
};

}  // namespace Engine
