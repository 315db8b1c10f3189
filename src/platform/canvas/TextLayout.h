#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas/Alignment.h"
#include "platform/canvas/Markup.h"

namespace Engine {

class Font;
class MeshBuilder;

struct TextSettings {
    Rect area;
    float fontSize = 24;
    float lineSpacing = 1;
    Alignment alignment = Alignment::TopLeft;
    Color color{1, 1, 1, 1};
    bool isBold = false;
    bool isItalic = false;
    bool hasMarkup = true;
    /// Breaks lines at the area's width.
    bool wraps = true;
    /// Leaves out the lines that do not fit its height.
    bool truncates = false;
};

/// Breaks a text into lines by the Unicode rules and places its glyphs. It works in canvas units from the font's design
/// measures, so a text wraps alike on every screen, and draws no glyph until `Fill`.
class TextLayout {
public:
    /// A visible character. White space and tags have none.
    struct Glyph {
        StyledCharacter character;
        std::uint32_t index = 0;
        int line = 0;
        Vector2 pen{0};
    };

    void Arrange(const Font& font, std::string_view text, const TextSettings& settings);

    /// Appends four vertices for each glyph, clockwise from the top left, on the pixel grid of `pixelsPerUnit`.
    void Fill(MeshBuilder& mesh, Font& font, float pixelsPerUnit) const;

    const std::vector<Glyph>& Glyphs() const { return mGlyphs; }
    int LineCount() const { return static_cast<int>(mLines.size()); }
    /// The characters of the text, tags and white space included, up to the first line that was left out.
    std::size_t VisibleCharacterCount() const { return mVisibleCount; }
    /// The longest line and the height of all.
    Vector2 Size() const { return mSize; }

private:
    struct Cell {
        StyledCharacter character;
        std::uint32_t index = 0;
        float advance = 0;
        char breakAfter = 0;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    void Measure(const Font& font, std::u32string_view text);
    Line BreakLine(std::size_t begin) const;
    void Place(const Font& font);

    TextSettings mSettings;
    std::vector<Cell> mCells;
    std::vector<Line> mLines;
    std::vector<Glyph> mGlyphs;
    std::size_t mVisibleCount = 0;
    Vector2 mSize{0};
};

}  // namespace Engine
