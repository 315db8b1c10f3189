/*
 * Opens one scalable face with FreeType, measures it in fractions of the font size, and renders
 * glyphs on demand into an atlas. `Picture` looks in its cache first, and otherwise renders
 * through `Face`, reserves room and copies the pixels in. The settings and the current font are
 * shared by the whole process, and `Generation` tells users of glyph meshes when to rebuild. A
 * lack of room is only noted, until `ClearAtlasIfFull` empties the cache and the atlas together.
 */
#include "platform/canvas/Font.h"

#include <algorithm>
#include <bit>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Immortal.h"

namespace Engine {
namespace {

// A fraction of the font size, used for both the outline and the advance, so that bold glyphs get
// room for their growth.
constexpr float BoldGrowth = 0.035f;
// In 16.16 fixed point: x gains 0x3600 / 0x10000, about 0.21, of the height, a lean of some 12
// degrees.
constexpr FT_Matrix ItalicShear{0x10000, 0x3600, 0, 0x10000};

struct Installed {
    FontSettings settings;
    std::unique_ptr<Font> font;
    bool wasTried = false;
    std::uint64_t round = 0;
};

Installed& State() {
    static Base::Immortal<Installed> state;
    return *state;
}

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    float Fraction(FT_Long units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }

    FT_GlyphSlot Render(GlyphKey key) {
        // FreeType counts 64 units to the pixel, so a quarter is 16: 48 quarters, or 12 pixels,
        // give 768. At 72 dpi a point is one pixel.
        const FT_F26Dot6 wanted = FT_F26Dot6{key.quarterPixels} * 16;
        if (std::exchange(size, wanted) != wanted) FT_Set_Char_Size(face, 0, size, 72, 72);
        // Light hinting aligns only the heights, so glyphs keep the widths that the layout counted on.
        if (FT_Load_Glyph(face, key.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return nullptr;
        auto* outline = &face->glyph->outline;
        if (key.isBold) {
            const auto growth = static_cast<FT_Pos>(static_cast<float>(size) * BoldGrowth);
            FT_Outline_EmboldenXY(outline, growth, growth / 2);
        }
        if (key.isItalic) FT_Outline_Transform(outline, &ItalicShear);
        FT_Outline_Translate(outline, FT_Pos{key.quarterShift} * 16, 0);
        return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) ? nullptr : face->glyph;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;  // Freed with the library.
    FT_F26Dot6 size = 0;
};

void Font::Configure(FontSettings settings) {
    // Drops the open font and resets `wasTried`, so `Current` opens the new one. The round goes on
    // counting, because the new atlas starts again at generation 0.
    State() = {.settings = std::move(settings), .round = State().round + 1};
}

Font* Font::Current() {
    auto& state = State();
    // Set before the attempt, so a font that fails to open is not tried again until the next
    // `Configure`.
    if (!std::exchange(state.wasTried, true)) {
        Base::RunReported([&] { state.font = std::make_unique<Font>(state.settings); });
    }
    return state.font.get();
}

std::uint64_t Font::Generation() {
    const auto& state = State();
    // The round fills the upper half and the atlas the lower: round 1 with atlas generation 2
    // gives 4294967298.
    return state.round << 32 | (state.font ? state.font->mAtlas.Generation() : 0);
}

Font::Font(const FontSettings& settings)
    : mFace(std::make_unique<Face>()), mAtlas(std::clamp(settings.atlasLimit, 64, Bitmap::MaxSide)) {
    if (FT_Init_FreeType(&mFace->library) ||
        FT_New_Face(mFace->library, settings.path.c_str(), settings.face, &mFace->face) ||
        !FT_IS_SCALABLE(mFace->face)) {
        throw std::runtime_error(Base::Format("The font '{0}' can not be read, so no text is drawn.", settings.path));
    }
}

Font::~Font() = default;

float Font::Ascent() const {
    return mFace->Fraction(mFace->face->ascender);
}

float Font::LineHeight() const {
    return mFace->Fraction(mFace->face->ascender - mFace->face->descender);
}

std::uint32_t Font::GlyphIndex(char32_t code) const {
    return FT_Get_Char_Index(mFace->face, code);
}

float Font::Advance(std::uint32_t index, bool isBold) const {
    FT_Fixed units = 0;
    FT_Get_Advance(mFace->face, index, FT_LOAD_NO_SCALE, &units);
    // Full-width glyphs have room to grow within their square, and so stay on their grid.
    const bool widens = isBold && units > 0 && units < mFace->face->units_per_EM;
    // A bold glyph of 500 units in an em of 1000 advances 0.535. Glyphs without an advance stay at
    // 0.
    return mFace->Fraction(units) + (widens ? BoldGrowth : 0);
}

GlyphPicture Font::Picture(GlyphKey key) {
    // The fields fill the eight bytes without padding, so equal keys pack to equal numbers. A
    // change to `GlyphKey` has to keep that.
    const auto packed = std::bit_cast<std::uint64_t>(key);
    if (const auto found = mPictures.find(packed); found != mPictures.end()) return found->second;

    const auto* glyph = mFace->Render(key);
    // Blank glyphs, such as a space, are cached as empty pictures and not rendered again.
    if (!glyph || glyph->bitmap.width == 0 || glyph->bitmap.rows == 0) return mPictures[packed];
    const auto width = static_cast<int>(glyph->bitmap.width);
    const auto height = static_cast<int>(glyph->bitmap.rows);
    const auto place = mAtlas.Reserve(width, height);
    if (!place) {
        // Not cached, so the glyph is tried again once the atlas has been emptied.
        mIsFull = true;
        return {};
    }
    auto& pixels = mAtlas.Texture()->EditRows(place->y, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = glyph->bitmap.buffer + std::ptrdiff_t{y} * glyph->bitmap.pitch;
        // The bitmap's rows run downwards and the texture's upwards, so row 0 goes to the top, at
        // `place->y + height - 1`.
        std::copy_n(row, width, pixels.At(place->x, place->y + height - 1 - y).begin());
    }
    return mPictures[packed] = {*place, width, height, glyph->bitmap_left, glyph->bitmap_top};
}

void Font::ClearAtlasIfFull() {
    Font* font = State().font.get();
    if (!font || !std::exchange(font->mIsFull, false)) return;
    font->mPictures.clear();
    font->mAtlas.Clear();
}

}  // namespace Engine
