#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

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

    /// The camera has set "_ViewProjection" and "_Model". It must not change the scene.
    virtual void Draw(DrawContext& context) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Engine::Material> mMaterial;
    int mSortingOrder = 0;

    BOOST_DESCRIBE_CLASS(Renderer, (Component), (), (), (mMaterial, mSortingOrder))
};

}  // namespace Engine
