/*
 * Checks that links written as <a i=...> in a text are laid out, coloured and reported to a
 * handler when tapped. A CanvasScope supplies the screen, and the taps pass through its input to
 * the text component. The ids handed to the callback gather in a list that the tests compare. Link
 * boxes and glyphs are read only after a frame has been drawn or run.
 */
#include "game_logic/ui/GameLogicText.h"

#include "support/CanvasScope.h"

namespace Tests {
namespace {

using GameLogic::GameLogicText;

struct GameLogicTextTest : testing::Test, CanvasScope {
    // Ten full-width characters to the line, and lines 29 pixels apart, from the top left corner.
    GameLogicTextTest() : CanvasScope({.screenSize = {200, 100}}) {
        text->SetFontSize(20);
        text->Set_TextLinkFuncCB([this](const std::string& id) { clicked.push_back(id); });
    }

    static void TapCell(int line, float column) { Tap({column * 20 + 10, 85 - 29 * line}); }

    Trace clicked;
    Base::Ref<GameLogicText> text = Show("{}")->AddComponent<GameLogicText>();
};

TEST_F(GameLogicTextTest, EachHalfOfAWrappedLinkIsClickedAndNothingBetween) {
    text->SetContent("本規約を読み、次の<a i=0>利用規約</a>と<a i=1>個人情報</a>に同意");
    const auto frame = Capture();
    EXPECT_EQ(text->HrefInfos()[0].boxes.size(), 2);
    int linkPixels = 0;
    for (int i = 0; i < 400; ++i)
        linkPixels += PixelOf(frame, 180 + i % 20, 75 + i / 20) == Engine::ByteColor{0x6D, 0xB1, 0xFF};
    EXPECT_GT(linkPixels, 10);

    TapCell(0, 9);
    TapCell(1, 1);
    TapCell(1, 5);
    EXPECT_THAT(clicked, ElementsAre("0", "0", "1"));

    TapCell(0, 1);
    TapCell(1, 3);
    TapCell(1, 9);
    EXPECT_EQ(clicked.size(), 3);
}

TEST_F(GameLogicTextTest, ALinkCoversTheVerticesOfItsOwnGlyphs) {
    // Indices count four vertices to a glyph, and spaces and tags have none. In the first case
    // four glyphs precede the link, so it starts at 16, and its five glyphs end at 4 * 9 - 1 = 35,
    // the last vertex included. A link of only a space ends before it starts and has no box.
    const std::tuple<std::string, int, int, std::size_t> cases[] = {{"Read <a i=0>terms</a> now", 16, 35, 1},
                                                                    {"1 < 2 > 0 <a i=0>ff jj</a>", 20, 35, 1},
                                                                    {"<b>a</b>\xFF<a i=0>b\nc</a>", 8, 15, 2},
                                                                    {"a<a i=0> </a>", 4, 3, 0}};
    for (const auto& [content, start, end, boxes] : cases) {
        text->SetContent(content);
        RunFrame();
        ASSERT_EQ(text->HrefInfos().size(), 1) << content;
        const auto& link = text->HrefInfos()[0];
        EXPECT_EQ(std::tuple(link.startIndex, link.endIndex, link.boxes.size()), std::tuple(start, end, boxes))
            << content;
    }
}

TEST_F(GameLogicTextTest, MarkupStaysAsTypedWhenMalformedOrWithoutAHandler) {
    const auto plain = Show("{}")->AddComponent<GameLogicText>();
    plain->SetContent("<a i=0>x</a>");
    text->SetContent("<a i=0>x");
    RunFrame();
    EXPECT_EQ(plain->Lines().Glyphs().size(), 11);
    EXPECT_EQ(text->Lines().Glyphs().size(), 7);
    EXPECT_THAT(text->HrefInfos(), IsEmpty());

    // Even a null handler switches the markup on, so the 11 glyphs become one. The tap at x = 5
    // must then pass with no function to call.
    plain->Set_TextLinkFuncCB(nullptr);
    TapCell(0, -0.25f);
    EXPECT_EQ(plain->Lines().Glyphs().size(), 1);
}

}  // namespace
}  // namespace Tests
