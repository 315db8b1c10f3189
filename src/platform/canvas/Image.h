#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Layout.h"
#include "platform/render/Sprite.h"

namespace Engine {

/// Shows a sprite in its rectangle; without one, its colour.
class Image : public Graphic, public ILayoutItem {
public:
    enum class DrawType {
        Simple,
        /// The sprite's border keeps its size, and the rest is stretched.
        Sliced,
        /// The border keeps its size, and the rest is repeated.
        Tiled,
        /// Only the part that `FillAmount` asks for.
        Filled,
    };
    BOOST_DESCRIBE_NESTED_ENUM(DrawType, Simple, Sliced, Tiled, Filled)

    /// The circular ones start at the top.
    enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };
    BOOST_DESCRIBE_NESTED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise)

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { ChangeContent(mSprite, std::move(sprite)); }

    DrawType Type() const { return mType; }
    void SetType(DrawType type) { Change(mType, type); }

    float FillAmount() const { return mFillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    void SetFillDirection(FillDirection direction) { Change(mFillDirection, direction); }

    /// The sprite's pixels for each unit of the canvas.
    float PixelsPerUnit() const { return mSprite ? mSprite->PixelsPerUnit() / 100 : 1; }
    /// The sprite's size; without one, the rectangle's.
    Vector2 NativeSize() const;
    float PreferredSize(Axis axis) const override { return NativeSize()[axis]; }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;
    std::shared_ptr<Texture> MainTexture() const override { return mSprite ? mSprite->Texture() : nullptr; }

private:
    void AddSlices(MeshBuilder& mesh, const Rect& rect) const;
    void AddFilled(MeshBuilder& mesh, const Rect& rect, const Rect& uv) const;

    std::shared_ptr<Engine::Sprite> mSprite;
    DrawType mType = DrawType::Simple;
    float mFillAmount = 1;
    FillDirection mFillDirection = FillDirection::Right;

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (), (), (mSprite, mType, mFillAmount, mFillDirection))
};

}  // namespace Engine
