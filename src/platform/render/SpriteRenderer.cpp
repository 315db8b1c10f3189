#include "platform/render/SpriteRenderer.h"

#include "platform/render/DrawContext.h"

namespace Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    mSprite = std::move(sprite);
    mMesh.Clear();
}

void SpriteRenderer::SetColor(Engine::Color color) {
    mColor = color;
    mMesh.Clear();
}

void SpriteRenderer::Draw(DrawContext& context) {
    const auto* material = Material() ? Material().get() : context.DefaultMaterial();
    if (!mSprite || !material) return;
    if (mMesh.Geometry().Vertices().empty()) {
        const auto size = mSprite->Rect().Size() / mSprite->PixelsPerUnit();
        const auto corner = -size * mSprite->Pivot();
        mMesh.Edit().AddQuad(Rect::Between(corner, corner + size), mColor, mSprite->Coordinates());
    }
    context.Draw(mMesh, 0, *material, mSprite->Texture());
}

}  // namespace Engine
