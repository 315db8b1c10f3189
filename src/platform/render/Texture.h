#pragma once

#include <memory>

#include "platform/engine/Asset.h"
#include "platform/engine/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/GlObject.h"

namespace Engine {

struct TextureOptions {
    /// Keeps the pixels in memory, for `EditRows`. Otherwise they are let go once the texture has been drawn.
    bool isEditable = false;
};

/// A picture to draw with; the main object of a ".png" or ".jpg" file, whose sub-object is a sprite of all of it.
/// Coordinates run from (0, 0) at the lower left to (1, 1). Coverage draws as white with that alpha. It needs no
/// display until it is drawn.
class Texture : public Asset {
public:
    explicit Texture(Bitmap pixels, TextureOptions options = {});

    static const std::shared_ptr<Texture>& White();

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vector2 Size() const { return {mWidth, mHeight}; }
    /// The coordinates of a rectangle of pixels.
    Rect Coordinates(const Rect& pixels) const { return Rect::Between(pixels.Min() / Size(), pixels.Max() / Size()); }

    /// The pixels of an editable texture, with the bottom row first. Those rows are sent again before the next draw.
    Bitmap& EditRows(int first, int count);

    /// Binds it to the active texture unit.
    virtual void Bind();

protected:
    /// With undefined content.
    Texture(int width, int height);

    unsigned GlName() const { return mTexture.Name(); }
    virtual unsigned GlFormat() const;

private:
    void Create();

    int mWidth;
    int mHeight;
    bool mIsEditable = false;
    Bitmap mPixels;
    int mFirstEditedRow = Bitmap::MaxSide;
    int mEditedRowsEnd = 0;
    GlObject mTexture;
};

}  // namespace Engine
