#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include <boost/describe/class.hpp>

#include "platform/canvas/GlyphAtlas.h"

namespace Engine {

struct FontSettings {
    std::filesystem::path path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    /// Which font of a collection.
    int face = 0;
    /// The largest side of the glyph atlas, in pixels.
    int atlasLimit = 4096;
};
BOOST_DESCRIBE_STRUCT(FontSettings, (), (path, face, atlasLimit))

/// A glyph as it is to be drawn.
struct GlyphKey {
    std::uint32_t index = 0;
    std::uint16_t quarterPixels = 0;  // The font size.
    std::uint8_t quarterShift = 0;    // How far right of a whole pixel the pen stands.
    bool isBold : 4 = false;
    bool isItalic : 4 = false;
};

/// Where a glyph's picture begins in the atlas, and where its top left corner is from the pen; in pixels.
struct GlyphPicture {
    GlyphAtlas::Place place;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

/// The typeface of all text: its measures, as fractions of the font size, and the pictures of its glyphs. Bold and
/// italic are derived from the one face.
class Font {
public:
    /// Takes effect for the next `Current`; texts on screen follow.
    static void Configure(FontSettings settings);
    /// Opened on first use. A font that can not be read is reported once, and is null from then on.
    static Font* Current();
    /// Changes whenever the meshes of texts are out of date, because the font or its atlas is another.
    static std::uint64_t Generation();

    /// Throws std::runtime_error.
    explicit Font(const FontSettings& settings);
    ~Font();

    float Ascent() const;
    float LineHeight() const;
    /// A character that the font lacks gets its glyph for such characters.
    std::uint32_t GlyphIndex(char32_t code) const;
    float Advance(std::uint32_t index, bool isBold) const;

    const std::shared_ptr<Engine::Texture>& Texture() const { return mAtlas.Texture(); }
    /// Draws the glyph into the atlas unless it is there. The picture is empty when there was no room.
    GlyphPicture Picture(GlyphKey key);
    /// Empties the atlas when a glyph found no room since the last call. The canvas calls it once a frame.
    static void ClearAtlasIfFull();

private:
    struct Face;

    std::unique_ptr<Face> mFace;
    GlyphAtlas mAtlas;
    std::unordered_map<std::uint64_t, GlyphPicture> mPictures;
    bool mIsFull = false;
};

}  // namespace Engine
