/*
 * Packs pictures into one square texture, in rows of fixed height that fill from left to right.
 * `Reserve` doubles the texture until a row has room or the limit is reached. Growing keeps the
 * rows, as the pixels are copied to the same places, while `Clear` drops them.
 */
#include "platform/canvas/GlyphAtlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int FirstSide = 512;
constexpr int Gap = 2;
constexpr int RowStep = 4;  // Glyphs of nearly one height share a row.

std::shared_ptr<Texture> MakePage(int side) {
    return std::make_shared<Texture>(Bitmap(side, side, Bitmap::Format::Coverage));
}

}  // namespace

GlyphAtlas::GlyphAtlas(int maxSide) : mMaxSide(maxSide), mTexture(MakePage(std::min(FirstSide, maxSide))) {}

std::optional<GlyphAtlas::Place> GlyphAtlas::Reserve(int width, int height) {
    width += Gap;
    // Rounded up to a multiple of `RowStep`: heights 17 and 18 both become 20 with the gap.
    height = (height + Gap + RowStep - 1) / RowStep * RowStep;
    Row* row = nullptr;
    while (!(row = FindRow(width, height))) {
        if (mTexture->Width() * 2 > mMaxSide) return std::nullopt;
        Grow();
    }
    const Place place{row->used + Gap / 2, row->top + Gap / 2};
    row->used += width;
    return place;
}

GlyphAtlas::Row* GlyphAtlas::FindRow(int width, int height) {
    const int side = mTexture->Width();
    for (auto& row : mRows) {
        if (row.height == height && row.used + width <= side) return &row;
    }
    const int top = mRows.empty() ? 0 : mRows.back().top + mRows.back().height;
    // The pointer holds only until the next row is added, which may move them all.
    return top + height <= side && width <= side ? &mRows.emplace_back(top, height) : nullptr;
}

void GlyphAtlas::Grow() {
    const int side = mTexture->Width();
    auto larger = MakePage(side * 2);
    const auto& from = mTexture->EditRows(0, 0);
    auto& to = larger->EditRows(0, side);
    for (int y = 0; y < side; ++y) std::ranges::copy(from.At(0, y), to.At(0, y).begin());
    mTexture = std::move(larger);
    // Places in pixels stay right, but as fractions of the side they halve: 256 is 0.5 of 512 and
    // 0.25 of 1024.
    ++mGeneration;
}

void GlyphAtlas::Clear() {
    mTexture = MakePage(mTexture->Width());
    mRows.clear();
    ++mGeneration;
}

}  // namespace Engine
