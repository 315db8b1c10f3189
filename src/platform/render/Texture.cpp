/*
 * Holds a picture in memory and sends it to GL when it is first bound. Bind makes the GL texture
 * if there is none, uploads the range of edited rows, and empties that range. EditRows widens the
 * range, and Create sets it to the whole picture. A texture made from a file drops its pixels
 * after the upload and decodes the file again if its GL texture has to be remade.
 */
#include "platform/render/Texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "base/Format.h"
#include "base/Immortal.h"
#include "platform/engine/Console.h"

namespace Engine {

Texture::Texture(Bitmap pixels) : Texture(pixels.Width(), pixels.Height()) {
    TakePixels(std::move(pixels));
}

Texture::Texture(Base::Bytes file) : Texture(Bitmap::Decode(file)) {
    mFile = std::move(file);
}

Texture::Texture(int width, int height) : mWidth(width), mHeight(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("A texture needs at least one pixel.");
}

const std::shared_ptr<Texture>& Texture::White() {
    static Base::Immortal<std::shared_ptr<Texture>> white;
    if (!*white) {
        Bitmap pixel(1, 1);
        std::ranges::fill(pixel.At(0, 0), 255);
        *white = std::make_shared<Texture>(std::move(pixel));
    }
    return *white;
}

Bitmap& Texture::EditRows(int first, int count) {
    if (!mFile.empty() || mPixels.IsEmpty()) throw std::logic_error("The texture is not editable.");
    // Compares with mHeight - first, because first + count could overflow.
    if (first < 0 || count < 0 || count > mHeight - first) throw std::out_of_range("The rows are outside the texture.");
    // One range covers all edits: EditRows(2, 1) and then EditRows(10, 2) leave 2 to 12, so ten
    // rows are sent.
    mFirstEditedRow = std::min(mFirstEditedRow, first);
    mEditedRowsEnd = std::max(mEditedRowsEnd, first + count);
    return mPixels;
}

void Texture::Bind() {
    if (!mTexture) Create();
    glBindTexture(GL_TEXTURE_2D, mTexture.Name());
    if (mFirstEditedRow >= mEditedRowsEnd) return;
    // Rows are packed without padding; GL's default of 4 would step 8 bytes for a one-channel row
    // of 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, mFirstEditedRow, mWidth, mEditedRowsEnd - mFirstEditedRow,
                    mPixels.Channels() == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    mPixels.At(0, mFirstEditedRow).data());
    // An inverted range means nothing to send, and the next edit's min and max replace both ends.
    mFirstEditedRow = Bitmap::MaxSide;
    mEditedRowsEnd = 0;
    if (!mFile.empty()) mPixels = {};
}

unsigned Texture::GlFormat() const {
    return mPixels.Channels() == 1 ? GL_R8 : GL_RGBA8;
}

void Texture::TakePixels(Bitmap pixels) {
    mPixels = std::move(pixels);
    // GL takes the first row it is given as the bottom one.
    mPixels.FlipRows();
}

void Texture::Create() {
    if (mPixels.IsEmpty() && !mFile.empty()) TakePixels(Bitmap::Decode(mFile));
    mTexture = GlObject(GlObject::Kind::Texture);
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::max(mWidth, mHeight) > limit) {
        Console::Error(Base::Format("The texture '{0}' is larger than this device's {1} pixels.", Name(), limit));
    }
    glBindTexture(GL_TEXTURE_2D, mTexture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GlFormat(), mWidth, mHeight);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    if (mPixels.Channels() == 1) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    mFirstEditedRow = 0;
    mEditedRowsEnd = mPixels.Height();
}

}  // namespace Engine
