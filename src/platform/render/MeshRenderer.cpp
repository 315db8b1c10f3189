/*
 * Passes the mesh that a subclass supplies to the draw context, one sub-mesh at a time. Without a
 * mesh there are no sub-meshes and the bounds are empty.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/DrawContext.h"

namespace Engine {
namespace {

std::shared_ptr<Texture> MainTextureOf(const Material* material) {
    // `std::get_if` accepts null and returns null, so an absent value, one of another type and an
    // empty texture all end in white.
    const auto* texture =
        material ? std::get_if<std::shared_ptr<Texture>>(material->Properties().Find("_MainTex")) : nullptr;
    return texture && *texture ? *texture : Texture::White();
}

}  // namespace

int SubMeshRenderer::SubMeshCount() const {
    const auto* mesh = Mesh();
    return mesh ? mesh->SubMeshCount() : 0;
}

Bounds SubMeshRenderer::LocalBounds() const {
    const auto* mesh = Mesh();
    return mesh ? mesh->Bounds() : Bounds();
}

// Expects a number below `SubMeshCount`, which implies a mesh, so `Mesh()` is dereferenced
// untested.
void SubMeshRenderer::OnDraw(DrawContext& context, int subMesh, const Engine::Material* substitute) {
    const Engine::Material* own = Material().get();
    if (substitute) return context.Draw(*Mesh(), subMesh, *substitute, MainTextureOf(own));
    if (!own) own = context.BuiltInMaterial("Mesh/Default");
    if (own) context.Draw(*Mesh(), subMesh, *own);
}

Mesh* MeshRenderer::Mesh() const {
    const auto holder = Owner().GetComponent<MeshHolder>();
    return holder ? holder->Mesh().get() : nullptr;
}

}  // namespace Engine
