#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Engine {

class DrawContext;

/// A component that cameras draw: in rising sorting order, and within one order from far to near.
class Renderer : public Component {
public:
    /// Those that are enabled and active, in the order in which they became so.
    static const std::vector<Renderer*>& Running();

    /// Null for the renderer's default.
    const std::shared_ptr<Engine::Material>& Material() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { mMaterial = std::move(material); }

    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }

    /// 0 while it has nothing to show.
    virtual int SubMeshCount() const = 0;
    Bounds WorldBounds() const;

    /// Draws one sub-mesh where the object stands, running or not. A `substitute` stands in for its own material, and
    /// gets its texture as "_MainTex".
    void Draw(DrawContext& context, int subMesh, const Engine::Material* substitute = nullptr);

protected:
    virtual Bounds LocalBounds() const = 0;
    /// "_ViewProjection" and "_Model" are set. It must not change the scene.
    virtual void OnDraw(DrawContext& context, int subMesh, const Engine::Material* substitute) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Engine::Material> mMaterial;
    int mSortingOrder = 0;

    BOOST_DESCRIBE_CLASS(Renderer, (Component), (), (), (mMaterial, mSortingOrder))
};

}  // namespace Engine
