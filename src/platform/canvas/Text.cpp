/*
 * Lays out a string with the current font and fills a mesh from the lines. Each layout starts from
 * Settings, a copy of the component's state that callers adjust for measuring or best fit. The
 * size search and the final layout share mLines; without a font, the mesh gets nothing.
 */
#include "platform/canvas/Text.h"

#include <numeric>

#include "platform/canvas/Font.h"

namespace Engine {

void Text::SetBestFit(bool bestFit, int minSize, int maxSize) {
    Change(mBestFit, bestFit);
    Change(mMinSize, minSize);
    Change(mMaxSize, maxSize);
}

float Text::PreferredSize(Axis axis) const {
    const auto* font = Font::Current();
    if (!font) return 0;
    auto settings = Settings();
    settings.truncates = false;
    // Width is measured without wrapping, height with the wrapping that is set.
    settings.wraps &= axis == AxisY;
    TextLayout lines;
    lines.Arrange(*font, ShownText(), settings);
    return lines.Size()[axis];
}

void Text::OnPopulateMesh(MeshBuilder& mesh) {
    auto settings = Settings();
    if (mBestFit) settings.fontSize = static_cast<float>(LargestFittingSize());
    // The search leaves mLines at the last size it tried, which may not be the one that fits.
    Arrange(settings);
    Fill(mesh);
}

std::shared_ptr<Texture> Text::MainTexture() const {
    const auto* font = Font::Current();
    return font ? font->Texture() : nullptr;
}

TextSettings Text::Settings() const {
    return {.area = RectTransform().Rect(),
            .fontSize = static_cast<float>(mFontSize),
            .lineSpacing = mLineSpacing,
            .alignment = mAlignment,
            .color = Color(),
            .isBold = mIsBold,
            .isItalic = mIsItalic,
            .hasMarkup = mHasMarkup,
            .wraps = mWraps,
            .truncates = mTruncates};
}

void Text::Arrange(const TextSettings& settings) {
    if (const auto* font = Font::Current()) mLines.Arrange(*font, ShownText(), settings);
}

void Text::Fill(MeshBuilder& mesh) const {
    if (auto* font = Font::Current()) mLines.Fill(mesh, *font, CanvasScale());
}

int Text::LargestFittingSize() {
    auto settings = Settings();
    settings.truncates = false;
    int fitting = mMinSize;
    for (int highest = mMaxSize; fitting < highest;) {
        // Rounds towards highest, so 10 and 11 try 11 and the loop ends. From 10 to 40 it tries 25
        // and, if that fits, 33. The minimum itself is never tried.
        const int size = std::midpoint(highest, fitting);
        settings.fontSize = static_cast<float>(size);
        Arrange(settings);
        if (mLines.Size().x <= settings.area.width && mLines.Size().y <= settings.area.height) {
            fitting = size;
        } else {
            highest = size - 1;
        }
    }
    return fitting;
}

}  // namespace Engine
