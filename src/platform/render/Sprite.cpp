/*
 * Checks at construction that a sprite's shape fits its texture, so that later users need not, and
 * finds atlas sprites by name.
 */
#include "platform/render/Sprite.h"

#include <algorithm>

#include <glm/vector_relational.hpp>

namespace Engine {

Sprite::Sprite(std::shared_ptr<Engine::Texture> texture, SpriteShape shape)
    : mTexture(std::move(texture)), mShape(std::move(shape)) {
    if (!mTexture) throw std::invalid_argument("A sprite needs a texture.");
    SetName(mShape.name);
    // Has to precede the call of Rect(), which dereferences the optional.
    if (!mShape.rect) mShape.rect = Engine::Rect::Between({0, 0}, mTexture->Size());

    const auto& rect = Rect();
    const auto& border = mShape.border;
    const auto size = mTexture->Size();
    // Phrased as the negation of what must hold, so that a NaN, which fails these comparisons, is
    // refused too.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.Max().x <= size.x &&
          rect.Max().y <= size.y)) {
        throw std::invalid_argument("The sprite's rectangle does not lie within its texture.");
    }
    if (!(glm::all(glm::greaterThanEqual(border, Vector4(0))) && border.x + border.z <= rect.width &&
          border.y + border.w <= rect.height)) {
        throw std::invalid_argument("The sprite's border does not fit its rectangle.");
    }
    if (!(mShape.pixelsPerUnit > 0)) throw std::invalid_argument("The sprite's pixels per unit are not above 0.");
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    // The first of several sprites with the same name wins.
    const auto found = std::ranges::find(mSprites, name, &Sprite::Name);
    return found == mSprites.end() ? nullptr : *found;
}

}  // namespace Engine
