/*
 * Turns a sprite and a rectangle into canvas geometry. The drawing type picks the path: one quad,
 * a grid made by cutting each axis on its own and crossing the results, or a part whose extent
 * follows the fill amount. Positions and texture coordinates are worked out side by side, so a
 * partly filled image shows the matching part of the picture, not a squeezed whole.
 */
#include "platform/canvas/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr int MaxTilesAlong = 128;  // Beyond that, tiles grow.

// NaN fails the comparison and becomes 0.
float ClampToUnit(float amount) {
    return amount > 0 ? std::min(amount, 1.0f) : 0;
}

/// A stretch along one axis, on the canvas and in the texture's pixels.
struct Span {
    float from = 0;
    float to = 0;
    float pixelFrom = 0;
    float pixelTo = 0;
};

// `before` and `after` are border widths in pixels. The result runs in order: near border, middle
// as one stretched span or several tiles, far border.
std::vector<Span> Slice(const Span& whole, float before, float after, float pixelsPerUnit, bool tiles) {
    if (!(whole.to > whole.from)) return {};
    // Borders that do not fit shrink together.
    const float scale = std::min(1 / pixelsPerUnit, (whole.to - whole.from) / std::max(before + after, 1e-6f));
    // With borders of 20 pixels each, one pixel per unit and a length of 30, the scale is 0.75:
    // each border takes 15 and the middle is empty.
    const Span middle{whole.from + before * scale, whole.to - after * scale, whole.pixelFrom + before,
                      whole.pixelTo - after};
    const float length = middle.to - middle.from;
    const float pixels = middle.pixelTo - middle.pixelFrom;
    // A middle without pixels has nothing to repeat, so it stays one span.
    const float tile = tiles && pixels > 0 ? std::max(pixels / pixelsPerUnit, length / MaxTilesAlong) : length;

    std::vector<Span> spans{{whole.from, middle.from, whole.pixelFrom, middle.pixelFrom}};
    for (int i = 0; i < MaxTilesAlong && static_cast<float>(i) * tile < length; ++i) {
        const float from = middle.from + static_cast<float>(i) * tile;
        const float to = std::min(from + tile, middle.to);
        // A tile that is cut short takes fewer pixels instead of squeezing them: at length 25 with
        // tiles of 10, the third shows half.
        spans.push_back({from, to, middle.pixelFrom, middle.pixelFrom + pixels * (to - from) / tile});
    }
    spans.push_back({middle.to, whole.to, middle.pixelTo, whole.pixelTo});
    // Missing borders and an empty middle would otherwise become quads without area.
    std::erase_if(spans, [](const Span& span) { return span.to <= span.from; });
    return spans;
}

/// `part` is in fractions of `whole`.
Rect PartOf(const Rect& whole, const Rect& part) {
    return Rect::Between(whole.Min() + whole.Size() * part.Min(), whole.Min() + whole.Size() * part.Max());
}

/// `turns` is clockwise from the top, and negative for the other way.
void AddSector(MeshBuilder& mesh, const Rect& rect, const Rect& uv, ByteColor color, float turns) {
    const auto add = [&](Vector2 fromCenter) {
        mesh.AddVertex({{rect.Center() + rect.Size() * fromCenter, 0}, color, uv.Center() + uv.Size() * fromCenter});
    };
    add({0, 0});
    add({0, 0.5f});
    // Each eighth of a turn ends at a corner or in the middle of an edge.
    for (std::uint32_t eighth = 1; static_cast<float>(eighth - 1) / 8 < std::abs(turns); ++eighth) {
        // A turn of 0.3 takes three steps, which reach 0.125, 0.25 and 0.3.
        const float reached = std::copysign(std::min(static_cast<float>(eighth) / 8, std::abs(turns)), turns);
        const float angle = reached * 2 * std::numbers::pi_v<float>;
        const Vector2 direction(std::sin(angle), std::cos(angle));
        // Scaling the longer component to 0.5 puts the point on the rectangle's edge: an eighth
        // gives (0.5, 0.5), the top right corner.
        add(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
        const auto last = static_cast<std::uint32_t>(mesh.Vertices().size()) - 1;
        // By now `eighth` + 2 vertices are added, so the first index is the centre, whatever the
        // mesh held before.
        mesh.AddTriangle(last - eighth - 1, last - 1, last);
    }
}

}  // namespace

void Image::SetFillAmount(float amount) {
    Change(mFillAmount, ClampToUnit(amount));
}

Vector2 Image::NativeSize() const {
    return mSprite ? mSprite->Rect().Size() / PixelsPerUnit() : RectTransform().Size();
}

void Image::OnPopulateMesh(MeshBuilder& mesh) {
    const auto rect = RectTransform().Rect();
    // Phrased this way, the test also turns away NaN sizes.
    if (!(rect.width > 0 && rect.height > 0)) return;
    if (mSprite && (mType == DrawType::Sliced || mType == DrawType::Tiled)) return AddSlices(mesh, rect);

    const auto uv = mSprite ? mSprite->Coordinates() : Rect{0, 0, 1, 1};
    mType == DrawType::Filled ? AddFilled(mesh, rect, uv) : mesh.AddQuad(rect, Color(), uv);
}

void Image::AddSlices(MeshBuilder& mesh, const Rect& rect) const {
    const auto slice = [&](Axis axis) {
        const auto& pixels = mSprite->Rect();
        // The border holds both near sides before both far ones, hence the step of 2.
        return Slice({rect.Min()[axis], rect.Max()[axis], pixels.Min()[axis], pixels.Max()[axis]},
                     mSprite->Border()[axis], mSprite->Border()[axis + 2], PixelsPerUnit(), mType == DrawType::Tiled);
    };
    const auto columns = slice(AxisX);
    for (const auto& y : slice(AxisY)) {
        for (const auto& x : columns) {
            const auto pixels = Rect::Between({x.pixelFrom, y.pixelFrom}, {x.pixelTo, y.pixelTo});
            mesh.AddQuad(Rect::Between({x.from, y.from}, {x.to, y.to}), Color(),
                         mSprite->Texture()->Coordinates(pixels));
        }
    }
}

void Image::AddFilled(MeshBuilder& mesh, const Rect& rect, const Rect& uv) const {
    // Clamped here too, since the described field can hold a value that did not pass through the
    // setter.
    const float amount = ClampToUnit(mFillAmount);
    const auto add = [&](const Rect& part) { mesh.AddQuad(PartOf(rect, part), Color(), PartOf(uv, part)); };
    // A sector of 0 would still add two vertices that no triangle uses.
    if (amount == 0) return;
    switch (mFillDirection) {
        case FillDirection::Right: return add({0, 0, amount, 1});
        // The far edge stays fixed: an amount of 0.25 covers 0.75 to 1.
        case FillDirection::Left: return add({1 - amount, 0, amount, 1});
        case FillDirection::Up: return add({0, 0, 1, amount});
        case FillDirection::Down: return add({0, 1 - amount, 1, amount});
        case FillDirection::Clockwise: return AddSector(mesh, rect, uv, ByteColor::From(Color()), amount);
        case FillDirection::Anticlockwise: return AddSector(mesh, rect, uv, ByteColor::From(Color()), -amount);
    }
}

}  // namespace Engine
