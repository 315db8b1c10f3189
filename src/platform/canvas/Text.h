#pragma once

#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/TextLayout.h"

namespace Engine {

/// Shows UTF-8 text in the configured font, sharp at any scale of its canvas. Its mesh has four vertices for each
/// visible glyph, and none for white space or tags.
class Text : public Graphic, public ILayoutItem {
public:
    const std::string& Content() const { return mContent; }
    void SetContent(std::string content) { ChangeContent(mContent, std::move(content)); }

    /// In canvas units.
    int FontSize() const { return mFontSize; }
    void SetFontSize(int size) { ChangeContent(mFontSize, size); }
    void SetAlignment(Alignment alignment) { Change(mAlignment, alignment); }
    void SetBold(bool isBold) { ChangeContent(mIsBold, isBold); }
    /// Off, tags are shown as typed: for what players wrote.
    void SetHasMarkup(bool hasMarkup) { ChangeContent(mHasMarkup, hasMarkup); }
    void SetWraps(bool wraps) { ChangeContent(mWraps, wraps); }
    void SetTruncates(bool truncates) { Change(mTruncates, truncates); }

    /// Takes the largest size from `MinSize` to `MaxSize` at which all of the text fits, in place of `FontSize`.
    bool BestFit() const { return mBestFit; }
    int MinSize() const { return mMinSize; }
    int MaxSize() const { return mMaxSize; }
    void SetBestFit(bool bestFit, int minSize, int maxSize);

    /// What the mesh was last built from.
    const TextLayout& Lines() const { return mLines; }
    float PreferredSize(Axis axis) const override;

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;
    std::shared_ptr<Texture> MainTexture() const override;
    bool HasGlyphs() const final { return true; }

    /// What is laid out for the content.
    virtual std::string ShownText() const { return mContent; }
    /// For the present rectangle, at `FontSize`.
    TextSettings Settings() const;
    /// Lays the text out into `Lines`, and then fills a mesh from that. Without a font, both do nothing.
    void Arrange(const TextSettings& settings);
    void Fill(MeshBuilder& mesh) const;

private:
    int LargestFittingSize();

    std::string mContent;
    int mFontSize = 24;
    Alignment mAlignment = Alignment::TopLeft;
    float mLineSpacing = 1;  // As a multiple of the font's own.
    bool mIsBold = false;
    bool mIsItalic = false;
    bool mHasMarkup = true;
    bool mWraps = true;
    bool mTruncates = false;
    bool mBestFit = false;
    int mMinSize = 10;
    int mMaxSize = 40;
    TextLayout mLines;

    BOOST_DESCRIBE_CLASS(Text, (Graphic), (), (),
                         (mContent, mFontSize, mAlignment, mLineSpacing, mIsBold, mIsItalic, mHasMarkup, mWraps,
                          mTruncates, mBestFit, mMinSize, mMaxSize))
};

}  // namespace Engine
