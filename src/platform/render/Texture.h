#pragma once

#include <memory>

#include "platform/engine/Asset.h"
#include "platform/engine/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/GlObject.h"

namespace Engine {

/// A picture to draw with; the main object of a ".png" or ".jpg" file, whose sub-object is a sprite of all of it.
/// Coordinates run from (0, 0) at the lower left to (1, 1). Coverage draws as white with that alpha. It needs no
/// display until it is drawn.
class Texture : public Asset {
public:
    /// Keeps the pixels in memory, and so can be edited.
    explicit Texture(Bitmap pixels);
    /// Keeps only the file once it has been drawn, to decode it again for another display. Throws as `Bitmap::Decode`.
    explicit Texture(Base::Bytes file);

    static const std::shared_ptr<Texture>& White();

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vector2 Size() const { return {mWidth, mHeight}; }
    /// The coordinates of a rectangle of pixels.
    Rect Coordinates(const Rect& pixels) const { return Rect::Between(pixels.Min() / Size(), pixels.Max() / Size()); }

    /// The pixels, with the bottom row first. Those rows are sent again before the next draw. Throws
    /// std::logic_error unless it was made from pixels.
    Bitmap& EditRows(int first, int count);

    /// Binds it to the active texture unit.
    virtual void Bind();

protected:
    /// With undefined content.
    Texture(int width, int height);

    unsigned GlName() const { return mTexture.Name(); }
    virtual unsigned GlFormat() const;

private:
    void TakePixels(Bitmap pixels);
    void Create();

    int mWidth;
    int mHeight;
    Base::Bytes mFile;
    Bitmap mPixels;
    int mFirstEditedRow = Bitmap::MaxSide;
    int mEditedRowsEnd = 0;
    GlObject mTexture;
};

}  // namespace Engine
