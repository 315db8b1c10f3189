#include "platform/canvas/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <linebreak.h>

#include "base/Text.h"
#include "platform/canvas/Font.h"
#include "platform/render/MeshBuilder.h"

namespace Engine {
namespace {

constexpr float Slack = 0.01f;             // Keeps rounding from breaking a text in an area of exactly its own size.
constexpr float MaxPixelSize = 256;        // Larger glyphs are enlarged from this size.
constexpr float MaxShiftedPixelSize = 40;  // Up to this size, standing on whole pixels would show as uneven spacing.
constexpr int SpacesPerTab = 4;

bool HasNoWidth(char32_t code) {
    return (code < 0x20 && code != U'\t') || (code >= 0x7F && code < 0xA0) || code == 0xAD ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) || code == 0x2060 ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF || (code >= 0xE0100 && code <= 0xE01EF);
}

bool IsBlank(char32_t code) {
    return HasNoWidth(code) || code == U' ' || code == U'\t' || code == 0xA0 || code == 0x1680 ||
           (code >= 0x2000 && code <= 0x200A) || code == 0x202F || code == 0x205F || code == 0x3000;
}

std::vector<StyledCharacter> WithoutStyle(std::u32string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : text) characters.push_back({code, characters.size()});
    return characters;
}

std::string FindBreaks(const std::vector<StyledCharacter>& characters) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    std::vector<utf32_t> codes(characters.size());
    std::ranges::transform(characters, codes.begin(), &StyledCharacter::code);
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    return breaks;
}

}  // namespace

void TextLayout::Arrange(const Font& font, std::string_view text, const TextSettings& settings) {
    mSettings = settings;
    const auto codes = Base::DecodeUtf8(text);
    Measure(font, codes);

    const float lineHeight = font.LineHeight() * settings.fontSize;
    mLines.clear();
    mSize = {};
    std::size_t next = 0;
    while (next < mCells.size()) {
        const float height = lineHeight * (1 + static_cast<float>(mLines.size()) * settings.lineSpacing);
        if (settings.truncates && height > settings.area.height + Slack) break;
        const auto& line = mLines.emplace_back(BreakLine(next));
        mSize = {std::max(mSize.x, line.width), height};
        next = line.end;
    }
    mVisibleCount = next < mCells.size() ? mCells[next].character.source : codes.size();
    Place(font);
}

void TextLayout::Measure(const Font& font, std::u32string_view text) {
    const auto characters = mSettings.hasMarkup ? ParseMarkup(text) : WithoutStyle(text);
    const auto breaks = FindBreaks(characters);
    mCells.clear();
    for (auto character : characters) {
        character.isBold |= mSettings.isBold;
        character.isItalic |= mSettings.isItalic;
        auto index = font.GlyphIndex(character.code);
        if (character.code == U'\t' || (index == 0 && IsBlank(character.code))) index = font.GlyphIndex(U' ');
        float advance = HasNoWidth(character.code) ? 0 : font.Advance(index, character.isBold) * mSettings.fontSize;
        if (character.code == U'\t') advance *= SpacesPerTab;
        mCells.push_back({character, index, advance, breaks[mCells.size()]});
    }
}

TextLayout::Line TextLayout::BreakLine(std::size_t begin) const {
    Line line{begin, begin};
    Line atLastBreak = line;
    float pen = 0;
    while (line.end < mCells.size()) {
        const auto& cell = mCells[line.end];
        pen += cell.advance;
        // White space at the end of a line hangs over the edge.
        if (!IsBlank(cell.character.code)) {
            const bool overflows = mSettings.wraps && cell.advance > 0 && pen > mSettings.area.width + Slack;
            if (overflows && line.end > begin) return atLastBreak.end > begin ? atLastBreak : line;
            line.width = pen;
        }
        ++line.end;
        if (cell.breakAfter == LINEBREAK_MUSTBREAK) break;
        if (cell.breakAfter == LINEBREAK_ALLOWBREAK) atLastBreak = line;
    }
    return line;
}

void TextLayout::Place(const Font& font) {
    const auto& area = mSettings.area;
    const auto shares = SpareShares(mSettings.alignment);
    float baseline = area.y + area.height - (area.height - mSize.y) * shares.y - font.Ascent() * mSettings.fontSize;
    mGlyphs.clear();
    for (int number = 0; const auto& line : mLines) {
        float pen = area.x + (area.width - line.width) * shares.x;
        for (const auto& cell : std::span(mCells).subspan(line.begin, line.end - line.begin)) {
            if (!IsBlank(cell.character.code)) mGlyphs.push_back({cell.character, cell.index, number, {pen, baseline}});
            pen += cell.advance;
        }
        baseline -= font.LineHeight() * mSettings.fontSize * mSettings.lineSpacing;
        ++number;
    }
}

void TextLayout::Fill(MeshBuilder& mesh, Font& font, float pixelsPerUnit) const {
    if (!(mSettings.fontSize * pixelsPerUnit >= 1)) return;
    pixelsPerUnit = std::min(pixelsPerUnit, MaxPixelSize / mSettings.fontSize);
    const float pixelSize = mSettings.fontSize * pixelsPerUnit;
    const float shiftsPerPixel = pixelSize <= MaxShiftedPixelSize ? 4 : 1;

    for (const auto& glyph : mGlyphs) {
        const float x = std::round(glyph.pen.x * pixelsPerUnit * shiftsPerPixel) / shiftsPerPixel;
        if (!std::isfinite(x)) return;
        const auto picture = font.Picture({glyph.index, static_cast<std::uint16_t>(std::lround(pixelSize * 4)),
                                           static_cast<std::uint8_t>((x - std::floor(x)) * 4), glyph.character.isBold,
                                           glyph.character.isItalic});
        const auto width = static_cast<float>(picture.width);
        const auto height = static_cast<float>(picture.height);
        const float left = std::floor(x) + static_cast<float>(picture.left);
        const float bottom = std::round(glyph.pen.y * pixelsPerUnit) + static_cast<float>(picture.top) - height;

        auto color = glyph.character.color.value_or(mSettings.color);
        if (glyph.character.color) color.a *= mSettings.color.a;
        mesh.AddQuad({left / pixelsPerUnit, bottom / pixelsPerUnit, width / pixelsPerUnit, height / pixelsPerUnit},
                     color,
                     font.Texture()->Coordinates(
                         {static_cast<float>(picture.place.x), static_cast<float>(picture.place.y), width, height}));
    }
}

}  // namespace Engine
