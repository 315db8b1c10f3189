/*
 * Draws a sprite as one quad, kept in mMesh until a setter clears it and the next OnDraw rebuilds
 * it.
 */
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

Bounds SpriteRenderer::LocalBounds() const {
    if (!mSprite) return {};
    const auto size = mSprite->Rect().Size() / mSprite->PixelsPerUnit();
    // The quad shifts so that the pivot lands on the origin: 100 by 50 pixels at 100 per unit,
    // with pivot (0, 0), gives centre (0.5, 0.25) and extents (0.5, 0.25).
    return {{size * (0.5f - mSprite->Pivot()), 0}, {size / 2.0f, 0}};
}

void SpriteRenderer::OnDraw(DrawContext& context, int, const Engine::Material* substitute) {
    const auto* material = substitute ? substitute : Material().get();
    if (!material) material = context.DefaultMaterial();
    if (!material) return;
    if (mMesh.Geometry().Vertices().empty()) {
        const auto [center, extents] = LocalBounds();
        mMesh.Edit().AddQuad(Rect::Between(center - extents, center + extents), mColor, mSprite->Coordinates());
    }
    context.Draw(mMesh, 0, *material, mSprite->Texture());
}

}  // namespace Engine
