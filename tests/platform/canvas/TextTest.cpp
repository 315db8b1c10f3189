/*
 * Checks how text is split into lines, coloured, sized and drawn from the glyph atlas. The screen
 * is 100 pixels wide and the font 20 high, which gives five full-width characters to a line.
 * Wrapping is compared as a string rebuilt from the laid-out glyphs, and the look by counting
 * pixels or comparing whole frames as PNG. The font settings are shared by all tests, so the
 * fixture resets them at the end.
 */
#include "platform/canvas/Text.h"

#include "base/Text.h"
#include "platform/canvas/Font.h"
#include "platform/canvas/OutlineEffect.h"
#include "support/CanvasScope.h"

namespace Tests {
namespace {

using namespace Engine;

struct TextTest : testing::Test, CanvasScope {
    TextTest() : CanvasScope({.screenSize = {100, 120}}) {}
    ~TextTest() override { Font::Configure({}); }

    /// The visible glyphs, with "|" between lines.
    std::string Shown(std::string content) {
        text->SetContent(std::move(content));
        RunFrame();
        std::u32string shown;
        for (int line = 0; const auto& glyph : text->Lines().Glyphs()) {
            // Adds one bar for each line passed since the previous glyph, so an empty line shows
            // as two bars in a row. Spaces have no glyph and do not appear.
            shown.append(glyph.line - std::exchange(line, glyph.line), U'|') += glyph.character.code;
        }
        // Checked for each text on the way: a quad of four vertices for every glyph, and none for
        // an empty text.
        EXPECT_EQ(Vertices().size(), 4 * text->Lines().Glyphs().size());
        return Base::EncodeUtf8(shown);
    }
    std::span<const Vertex> Vertices() const { return text->CanvasRenderer().Mesh().Vertices(); }

    static int Count(const Bitmap& frame, ByteColor color, const Rect& area) {
        int count = 0;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) count += area.Contains({x, y}) && PixelOf(frame, x, y) == color;
        }
        return count;
    }
    // A run of different characters with consecutive codes, so that each of them needs a glyph of
    // its own.
    static std::string Kanji(char32_t first, int count) {
        std::u32string codes(count, first);
        for (auto& code : codes) code = first++;
        return Base::EncodeUtf8(codes);
    }

    // Five full-width characters to the line.
    Base::Ref<Text> text = Show(R"({"components": [{"type": "Engine.Text", "mFontSize": 20}]})")->GetComponent<Text>();
};

TEST_F(TextTest, WrapsByTheRulesOfEachScriptAndDrawsWhateverItIsGiven) {
    // A closing mark may not begin a line and an opening bracket may not end one, so a neighbour
    // moves down with them. Latin text breaks at spaces, and a word wider than the line is cut.
    // Tags that are not properly closed stay visible, and a byte that is not UTF-8 becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {{"あいうえおかき", "あいうえお|かき"},
                                                         {"あいうえお。か", "あいうえ|お。か"},
                                                         {"あいうえ「お」", "あいうえ|「お」"},
                                                         {"我们一起打麻将", "我们一起打|麻将"},
                                                         {"Red   dragon   wins", "Red|dragon|wins"},
                                                         {"MMMMMMMM", "MMMMMM|MM"},
                                                         {"a\r\n\nb\u3000c", "a||bc"},
                                                         {"<b>a<color=red><i>b</i></color></b>", "ab"},
                                                         {"<b>a", "<b>a"},
                                                         {"a</i>", "a</i>"},
                                                         {"<u>1<2", "<u>1<2"},
                                                         {"a\xFF\U0010FFFD", "a\uFFFD\U0010FFFD"},
                                                         {"", ""}};
    for (const auto& [content, shown] : cases) EXPECT_EQ(Shown(content), shown);
}

TEST_F(TextTest, WrappedJapaneseReachesTheScreenInItsColoursAndAlignment) {
    text->SetAlignment(Alignment::BottomRight);
    text->SetBold(true);
    EXPECT_EQ(Shown("東南西北白<color=#ff0000>中</color>"), "東南西北白|中");
    const auto frame = Capture();
    const ByteColor red{255, 0, 0, 255};
    // Two lines lie at the bottom, each a little under 30 pixels high. The upper one is white
    // between y = 30 and 60, and the red character stands alone at the right end of the lower one,
    // from about x = 80. The areas start at 78 to leave room for the bold strokes.
    EXPECT_GT(Count(frame, ByteColor(), {0, 30, 100, 30}), 100);
    EXPECT_GT(Count(frame, red, {78, 0, 22, 30}), 20);
    EXPECT_EQ(Count(frame, red, {0, 0, 78, 120}) + Count(frame, ByteColor(), {0, 60, 100, 60}), 0);

    text->Owner().AddComponent<OutlineEffect>()->SetColor({0, 0, 1, 1});
    EXPECT_GT(Count(Capture(), {0, 0, 255, 255}, {0, 0, 100, 60}), 40);
}

TEST_F(TextTest, CountsWhatIsVisibleAndFindsTheSizeThatFits) {
    text->SetTruncates(true);
    Shown("<b>" + Kanji(U'一', 25) + "</b>");
    EXPECT_EQ(text->Lines().LineCount(), 4);
    // Of the five lines needed only four fit into the height, which leaves 20 characters. The
    // count refers to the content as typed, so the three of the opening tag are included.
    EXPECT_EQ(text->Lines().VisibleCharacterCount(), 3 + 20);

    text->SetBestFit(true, 5, 60);
    // The position counts UTF-8 bytes, three to each of these characters, so there are six in the
    // first line. At size 16 they take 96 pixels and the 30 characters need five lines. At 17 only
    // five would fit across, and the six lines would be too high.
    EXPECT_EQ(Shown(Kanji(U'一', 30)).find('|'), 6 * 3);
    EXPECT_EQ(text->Lines().VisibleCharacterCount(), 30);
}

TEST_F(TextTest, AScaledCanvasDrawsTheSamePixelsAsALargerFont) {
    text->SetContent("永a");
    text->SetFontSize(30);
    const auto unscaled = Capture().EncodePng();
    text->SetFontSize(12);
    // The scale is 100 / 40 = 2.5, and 12 * 2.5 = 30. The images can match only if glyphs are
    // rasterised at their final size instead of being stretched.
    Root().AddComponent<CanvasScaler>()->SetDesignSize({40, 48});
    EXPECT_TRUE(Capture().EncodePng() == unscaled);
}

TEST_F(TextTest, TextOnScreenSurvivesTheAtlasGrowingAndBeingEmptied) {
    // Set before the first frame. A low limit is reached quickly: five rounds of 40 glyphs at size
    // 100 are about 2,000,000 pixels, while 1024 by 1024 holds 1,048,576.
    Font::Configure({.atlasLimit = 1024});
    text->SetContent("麻雀");
    const auto before = Capture().EncodePng();
    // Fully transparent, so it fills the atlas without changing the picture that is compared.
    const auto filler = Show(R"({"components": [{"type": "Engine.Text", "mFontSize": 100, "mColor": "#0000"}]})");
    for (int round = 0; round < 5; ++round) {
        filler->GetComponent<Text>()->SetContent(Kanji(U'亜' + round * 40, 40));
        // The visible text is not touched in the loop, yet its glyphs may have moved in the atlas
        // or been thrown out of it. Its mesh has to follow for the frame to stay the same.
        EXPECT_TRUE(Capture().EncodePng() == before) << round;
        const auto vertices = filler->GetComponent<CanvasRenderer>()->Mesh().Vertices();
        // The last quad must have a width, which shows that even the last glyph of the round found
        // room.
        EXPECT_GT(vertices.rbegin()[1].position.x, vertices.back().position.x) << round;
    }
    EXPECT_EQ(Font::Current()->Texture()->Width(), 1024);
}

TEST_F(TextTest, AMissingFontIsOneErrorAndNoText) {
    Font::Configure({.path = "/nowhere/font.ttf"});
    // Both texts ask for the missing font, but the console may hold the error only once.
    Shown("a");
    EXPECT_EQ(Shown("b"), "");
    EXPECT_THAT(TakeConsole(), ElementsAre(HasSubstr("The font '/nowhere/font.ttf' can not be read")));
}

}  // namespace
}  // namespace Tests
