#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace Engine {

/// How a sprite is cut from its texture, in pixels from the lower left.
struct SpriteShape {
    std::string name;
    /// None: all of the texture.
    std::optional<Rect> rect;
    /// Left, bottom, right and top: the rim that a sliced image does not stretch.
    Vector4 border{0};
    Vector2 pivot{0.5f};
    /// In the world. On a canvas, 100 shows a pixel as one unit, and 200 as half of one.
    float pixelsPerUnit = 100;
};
BOOST_DESCRIBE_STRUCT(SpriteShape, (), (name, rect, border, pivot, pixelsPerUnit))

/// A part of a texture. A ".sprite" file is a `SpriteShape` with its texture:
///
///     { "texture": "asset:ui/Panel.png", "border": [12, 12, 12, 12] }
class Sprite final : public Asset {
public:
    /// Throws std::invalid_argument without a texture, and for a shape that does not fit it.
    explicit Sprite(std::shared_ptr<Engine::Texture> texture, SpriteShape shape = {});

    const std::shared_ptr<Engine::Texture>& Texture() const { return mTexture; }
    const Engine::Rect& Rect() const { return *mShape.rect; }
    Vector4 Border() const { return mShape.border; }
    Vector2 Pivot() const { return mShape.pivot; }
    float PixelsPerUnit() const { return mShape.pixelsPerUnit; }
    Engine::Rect Coordinates() const { return mTexture->Coordinates(Rect()); }

private:
    std::shared_ptr<Engine::Texture> mTexture;
    SpriteShape mShape;
};

/// Named sprites, which draw together when they share a texture. They are also the sub-objects of its ".atlas" file:
///
///     { "texture": "asset:ui/Tiles.png", "sprites": [{ "name": "east", "rect": [0, 0, 48, 64] }] }
class SpriteAtlas final : public Asset {
public:
    explicit SpriteAtlas(std::vector<std::shared_ptr<Sprite>> sprites) : mSprites(std::move(sprites)) {}

    /// Null when there is none of that name.
    std::shared_ptr<Sprite> Find(std::string_view name) const;

private:
    std::vector<std::shared_ptr<Sprite>> mSprites;
};

}  // namespace Engine
