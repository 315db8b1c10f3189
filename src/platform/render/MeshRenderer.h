#pragma once

#include <memory>

#include "platform/render/Renderer.h"

namespace Engine {

/// Gives the `MeshRenderer` on its object a mesh.
class MeshHolder final : public Component {
public:
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return mMesh; }
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh) { mMesh = std::move(mesh); }

private:
    std::shared_ptr<Engine::Mesh> mMesh;

    BOOST_DESCRIBE_CLASS(MeshHolder, (Component), (), (), (mMesh))
};

/// Shows a mesh in the world. Without a material it draws opaque, in the colours of its vertices.
class SubMeshRenderer : public Renderer {
public:
    /// Null while it has none.
    virtual Engine::Mesh* Mesh() const = 0;
    int SubMeshCount() const final;

private:
    Bounds LocalBounds() const final;
    void OnDraw(DrawContext& context, int subMesh, const Engine::Material* substitute) final;

    BOOST_DESCRIBE_CLASS(SubMeshRenderer, (Renderer), (), (), ())
};

/// Shows the rigid mesh of the `MeshHolder` on its object.
class MeshRenderer final : public SubMeshRenderer {
public:
    Engine::Mesh* Mesh() const override;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (SubMeshRenderer), (), (), ())
};

/// Shows a figure's mesh in the pose that it is stored in: bones do not move it.
class SkinnedRenderer final : public SubMeshRenderer {
public:
    Engine::Mesh* Mesh() const override { return mMesh.get(); }
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh) { mMesh = std::move(mesh); }

private:
    std::shared_ptr<Engine::Mesh> mMesh;

    BOOST_DESCRIBE_CLASS(SkinnedRenderer, (SubMeshRenderer), (), (), (mMesh))
};

}  // namespace Engine
