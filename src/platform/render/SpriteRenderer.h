#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);

    Engine::Color Color() const { return mColor; }
    void SetColor(Engine::Color color);

    int SubMeshCount() const override { return mSprite ? 1 : 0; }

private:
    Bounds LocalBounds() const override;
    void OnDraw(DrawContext& context, int subMesh, const Engine::Material* substitute) override;

    std::shared_ptr<Engine::Sprite> mSprite;
    Engine::Color mColor;
    Mesh mMesh;  // Empty when out of date.

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Renderer), (), (), (mSprite, mColor))
};

}  // namespace Engine
