/*
 * Follows message text from its line breaks through glyph positions, effects and timed revealing
 * to what ends up on the screen. Blocks stand in for letters, because a filled square shows its
 * opacity at its centre: Look reads one digit per block, and Film collects these digits frame by
 * frame until the animation stops. The last tests check that the layer manager's partial redraws
 * and restored surfaces give the same picture as drawing everything afresh.
 */
#include "graphics/text/message_text.h"

#include <gmock/gmock.h>

#include <random>

#include "graphics/draw/color_box.h"
#include "graphics/surface/surface_handle.h"
#include "graphics/surface/surface_list.h"
#include "host/code_page.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

using host::ToCodePage;
using testing::ElementsAre;

constexpr int kEm = 20;
constexpr COLORREF kBackground = RGB(0, 64, 0);

// White text over a dark green that has no red, so a pixel's red tells how opaque the text is there.
class MessageText : public testing::Test {
protected:
    MessageText() {
        // The font comes first, since the sizes and sample points below rely on 20 pixels for a
        // wide character and 10 for a narrow one.
        text.GetDefaultFont()->SetSize(kEm, 0);
        text.GetDefaultFont()->SetTextColor(RGB(255, 255, 255));
        text.MoveTo(10, 10);
        screen.Create(240, 100);
        background.SetRect(screen.GetBounds());
        background.SetColor(kBackground);
        scene.AddOnTop(&background);
        scene.AddOnTop(&text);
    }

    // The lines, with '|' between them.
    std::string Lines() const {
        std::string lines, character;
        for (int line = 0; line < text.GetLineCountUsed(); ++line) {
            if (line > 0) lines += '|';
            // The call returns false past the last glyph, which ends the line. The bytes are
            // converted together at the end, because they are in the code page until then.
            for (int i = 0; text.GetGlyphChar(line, i, &character); ++i) lines += character;
        }
        return host::ToUtf8(lines);
    }

    POINT At(int line, int index) const {
        POINT position;
        EXPECT_TRUE(text.GetGlyphPos(line, index, &position));
        return position - text.GetPositionValue();
    }

    static std::string Blocks(int count) {
        std::string blocks;
        for (int i = 0; i < count; ++i) blocks += ToCodePage("■");
        return blocks;
    }

    int Red(int x, int y) { return screen.GetPixel(x, y) >> 16 & 0xFF; }

    // The opacity on screen, in quarters, of each block of the first line.
    std::string Look() {
        scene.DrawDirty(&screen);
        std::string look;
        for (int i = 0; i < text.GetGlyphCount(0); ++i) {
            // Samples the middle of each block, which needs the text at (10, 10) with full-width
            // glyphs. Rounding to quarters: 255 gives 4, 128 gives 2 and 64 gives 1.
            look += std::to_string((Red(20 + i * kEm, 20) + 32) / 64);
        }
        return look;
    }

    // The look of each frame from this one until the animation has ended.
    std::vector<std::string> Film() {
        // The first entry is the state before any update, so a text that stands still gives
        // exactly one frame. The limit of 50 keeps an animation that does not end from hanging the
        // test.
        std::vector<std::string> frames{Look()};
        while (text.IsAnimating() && frames.size() < 50) {
            text.Update();
            frames.push_back(Look());
        }
        return frames;
    }

    CMessageText text;
    CSurface screen;
    CColorBox background;
    CLayerManager scene;
};

TEST_F(MessageText, BreaksLinesByColumns) {
    text.SetCharsPerLine(4);
    // A wide character takes two columns and may run over the edge if it starts inside the line:
    // "abc" and a kana make five. A line break right after a full line does not add an empty one.
    // Three lines are the limit, and the rest is left out of the layout but kept in the text.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdef", "abcd|ef"},      {"あいう", "あい|う"},
        {"abcあd", "abcあ|d"},      {"abcd\nef", "abcd|ef"},
        {"abcd\n\nef", "abcd||ef"}, {"a\r\nb", "a|b"},
        {"a\nb\nc\nd", "a|b|c"},    {"abcdefghijklmn", "abcd|efgh|ijkl"},
    };
    for (const auto& [source, lines] : cases) {
        text.SetText(ToCodePage(source));
        EXPECT_EQ(Lines(), lines);
        EXPECT_EQ(text.GetText(), ToCodePage(source));
    }
    // Half a character at the end is not laid out.
    text.SetText("a\x82");
    EXPECT_EQ(Lines(), "a");

    const std::string kana = ToCodePage("あ");
    EXPECT_THAT(text.GetCharLayout(kana + "bcd"),
                ElementsAre(CMessageCharCell{kana, 0, 0}, CMessageCharCell{"b", 0, 1},
                            CMessageCharCell{"c", 0, 2}, CMessageCharCell{"d", 1, 0}));
}

TEST_F(MessageText, AppendingGoesOnWhereTheTextEnded) {
    text.SetCharsPerLine(4);
    // The column and a pending break must carry over. After a kana and "b" three columns are used,
    // so "c" still fits and "d" wraps; after "abcd" and a break, the next letter opens just one
    // new line.
    const std::array<const char*, 3> cases[] = {
        {"あb", "cd", "あbc|d"},   {"a\n", "b", "a|b"},    {"abcd", "e", "abcd|e"},
        {"abcd\n", "e", "abcd|e"}, {"a\n\n", "b", "a||b"}, {"", "a", "a"},
    };
    for (const auto& [first, second, lines] : cases) {
        text.SetText(ToCodePage(first));
        text.AppendText(second);
        EXPECT_EQ(Lines(), lines);
        EXPECT_EQ(text.GetText(), ToCodePage(first) + second);
    }
}

TEST_F(MessageText, PlacesGlyphsOnTheBottomOfTheirLine) {
    CFont large;
    large.SetSize(30, 0);
    // Settings for single characters are made before the text they apply to, and the next SetText
    // uses them.
    text.SetCharFont(0, 1, large);
    text.SetCharEffect(0, 1, TextEffectCode::Plain);
    // Effect 9 is not one the text can draw, so this character gets no glyph.
    text.SetCharEffect(2, 0, TextEffectCode{9});
    text.SetText(ToCodePage("あbう\n\nxy"));
    // In the default style a glyph is 22 pixels high but moves the next one on by 20. The line is
    // as high as the plain 30-pixel glyph, and bottoms are aligned.
    EXPECT_EQ(At(0, 0), (POINT{0, 30 - 22}));
    EXPECT_EQ(At(0, 1), (POINT{20, 0}));
    EXPECT_EQ(At(0, 2), (POINT{35, 30 - 22}));
    // The lower line starts 4 pixels below the first and is 20 high, so its 22-pixel glyph begins
    // 2 pixels above it.
    EXPECT_EQ(At(2, 1), (POINT{0, 30 + 4 - 2})) << "neither the empty line nor the refused glyph takes room";
    EXPECT_EQ(text.GetSizeValue(), (SIZE{35 + 22, 30 + 4 + 20}));
    EXPECT_EQ(text.GetLineWidth(0), 5);

    SIZE size{1, 1};
    EXPECT_FALSE(text.GetGlyphSize(0, 3, &size));
    // A failed query clears the size it was given.
    EXPECT_EQ(size, SIZE{});

    text.SetText(ToCodePage("あbう"));
    EXPECT_EQ(At(0, 2), (POINT{30, -2})) << "overrides last for one layout";
    text.Clear();
    EXPECT_EQ(text.GetSizeValue(), SIZE{});
}

TEST_F(MessageText, ShadowsFollowTheTextsStyleOrACharactersOwn) {
    text.SetEffect(TextEffectCode::Shadow);
    text.SetShadowOffset(0, 30);
    text.SetShadowColor(RGB(200, 0, 0));
    text.SetCharShadowColor(0, 1, RGB(100, 0, 0));
    text.SetCharShadowAlpha(0, 2, 64);
    text.SetCharShadowOffset(0, 3, 0, -30);
    text.SetText(Blocks(4));
    // Glyphs stand on the bottom of their line, shadow included. A shadow 30 pixels down therefore
    // fills the line at y = 50 and lifts the block itself to y = 20; for the last block, whose
    // shadow goes up, it is the other way round.
    text.MoveTo(10, 40);
    text.ShowAll();
    scene.DrawDirty(&screen);
    EXPECT_NEAR(Red(20, 50), 200, 2);
    EXPECT_NEAR(Red(40, 50), 100, 2);
    // An alpha of 64 out of 255 leaves about a quarter of the red 200.
    EXPECT_NEAR(Red(60, 50), 50, 2);
    EXPECT_NEAR(Red(80, 50), 255, 2);
    EXPECT_NEAR(Red(80, 20), 200, 2);
}

TEST_F(MessageText, DashesJoinIntoOneLineInEveryEffect) {
    for (int code = 0; code <= 8; ++code) {
        SCOPED_TRACE(code);
        text.SetEffect(TextEffectCode{code});
        text.SetText(ToCodePage("――"));
        text.ShowAll();
        // Drawn before more is appended, so that the dashes already on the screen have to be
        // joined to the new ones.
        scene.DrawDirty(&screen);
        text.AppendText(ToCodePage("―"));
        text.AppendText(ToCodePage("―\n―a"));
        text.ShowAll();
        scene.DrawDirty(&screen);

        // Effects 6 to 8 set neighbouring dashes two pixels closer. A dash followed by a letter
        // keeps the full step, as the second line shows.
        const int step = code >= 6 ? kEm - 2 : kEm;
        EXPECT_EQ(At(0, 3).x, 3 * step);
        EXPECT_EQ(At(1, 1).x, kEm);
        int ink = 0;
        for (int y = 5; y < 30; ++y) {
            ink += Red(15, y);
            // Each column must look like the first one, from 5 pixels inside the left end to 5
            // inside the right; a gap or a doubled edge at a joint would differ.
            for (int x = 15; x < 5 + 3 * step + kEm; ++x)
                ASSERT_NEAR(Red(x, y), Red(15, y), 2) << x << "," << y;
        }
        // Without some ink, a line that was not drawn at all would pass as even.
        EXPECT_GE(ink, 250);
    }
}

TEST_F(MessageText, RevealsGlyphByGlyph) {
    // In the last row each frame adds a quarter and each block starts one frame after its
    // neighbour, which gives 100, 210, 321. Without a wait all blocks start together, and a fade
    // of duration 0 is complete at once. The first two kinds ignore the duration. The final look
    // appears twice because the animation is only over one update later.
    const struct {
        CharSpriteKind kind;
        int duration, wait;
        std::vector<std::string> film;
    } cases[] = {
        {CharSpriteKind::Instant, 9, 0, {"400", "440", "444", "444"}},
        {CharSpriteKind{2}, 9, 2, {"400", "400", "440", "440", "444", "444"}},
        {CharSpriteKind::Fade, 0, kNoGlyphWait, {"444", "444"}},
        {CharSpriteKind::Fade, 2, kNoGlyphWait, {"222", "444", "444"}},
        {CharSpriteKind::Fade, 4, 1, {"100", "210", "321", "432", "443", "444", "444"}},
    };
    for (const auto& c : cases) {
        text.SetRevealEffect(c.kind);
        text.SetRevealDuration(c.duration);
        text.SetRevealWait(c.wait);
        text.SetText(Blocks(3));
        // New text stays hidden until it is revealed or shown.
        EXPECT_EQ(Look(), "000");
        text.StartReveal();
        EXPECT_EQ(Film(), c.film);
        EXPECT_TRUE(text.IsActive());
    }
}

TEST_F(MessageText, SingleCharactersKeepTheirOwnTiming) {
    text.SetCharRevealWait(0, 0, 3);
    text.SetCharRevealWait(0, 2, kNoGlyphWait);
    text.SetCharRevealEffect(0, 2, CharSpriteKind::Fade, 2);
    text.SetCharHideWait(0, 0, 2);
    text.SetCharHideWait(0, 1, 0);
    text.SetCharHideEffect(0, 1, CharSpriteKind::Fade, 2);
    text.SetText(Blocks(4));
    text.StartReveal();
    // Block 0 holds up block 1 for three frames. Block 2 does not wait and fades in from the first
    // frame, and block 3 comes one frame after block 1.
    EXPECT_THAT(Film(), ElementsAre("4020", "4040", "4040", "4440", "4444", "4444"));
    text.StartHide();
    // Blocks without settings of their own vanish at once. Block 0 goes too but makes block 1 wait
    // two frames, and that one then fades over two.
    EXPECT_THAT(Film(), ElementsAre("0400", "0400", "0200", "0000", "0000"));
    EXPECT_FALSE(text.IsActive());
}

TEST_F(MessageText, OneSequenceCutsAnotherShort) {
    text.SetHideWait(1);
    text.SetText(Blocks(3));
    // Nothing is visible yet, so there is nothing to hide and the text stays inactive.
    text.StartHide();
    EXPECT_FALSE(text.IsActive());
    text.StartReveal();
    text.StartReveal();
    EXPECT_EQ(Look(), "400");
    text.StartHide();
    // Hiding takes over in the middle of revealing and starts from the full text: the two blocks
    // not yet revealed appear while the first goes.
    EXPECT_EQ(Look(), "044");
    text.StartReveal();
    EXPECT_EQ(Look(), "400");
    text.SetAlpha(128);
    // Ends the sequence at once, so the film has a single frame, with the text's alpha of 128
    // showing as two quarters.
    text.ShowAll();
    EXPECT_THAT(Film(), ElementsAre("222"));
    text.StartHide();
    text.Reset();
    EXPECT_THAT(Film(), ElementsAre("000"));
}

TEST_F(MessageText, AppendedGlyphsAreRevealedWhateverCameBefore) {
    text.SetRevealEffect(CharSpriteKind::Fade);
    text.SetRevealDuration(2);
    text.SetText(Blocks(2));
    text.StartReveal();
    // The new block joins the running sequence behind the others.
    text.AppendText(Blocks(1));
    EXPECT_THAT(Film(), ElementsAre("200", "420", "442", "444", "444"));

    text.SetText(Blocks(2));
    text.StartReveal();
    text.ShowAll();
    text.AppendText(Blocks(1));
    EXPECT_EQ(Look(), "440");
    // Only the appended block is still hidden, so the first two stay as they are and it alone
    // fades in.
    text.StartReveal();
    EXPECT_THAT(Film(), ElementsAre("442", "444", "444"));

    text.AppendText(Blocks(1));
    text.ShowAll();
    EXPECT_EQ(Look(), "4444");
}

TEST_F(MessageText, OnlyTheTextsOwnAreaIsRedrawn) {
    text.MoveTo(100, 50);
    scene.DrawDirty(&screen);
    text.SetText("ab");
    text.ShowAll();
    ASSERT_EQ(scene.GetDirtyRectCount(), 1);
    // Two narrow glyphs are 20 pixels wide and their effect adds 2. The extra height goes upwards,
    // so the area starts at 48 although the text is at 50.
    EXPECT_EQ(scene.GetDirtyRect(0), (RECT{100, 48, 122, 70}));
    scene.DrawDirty(&screen);
    // Showing what is already shown, or updating without an animation, must not cause a redraw.
    text.ShowAll();
    text.Update();
    EXPECT_EQ(scene.GetDirtyRectCount(), 0);
}

TEST_F(MessageText, RedrawingWhatChangedEqualsRedrawingAll) {
    // A fixed seed replays the same steps on each run, so a frame number from a failure can be
    // reached again.
    std::mt19937 random(5);
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    const std::string pieces[] = {ToCodePage("漢字"), ToCodePage("―"), "ab", "\n"};
    text.SetRevealEffect(CharSpriteKind::Fade);
    text.SetHideEffect(CharSpriteKind::Fade);
    text.SetRevealDuration(3);
    text.SetHideDuration(3);
    CSurface whole;
    whole.Create(240, 100);
    for (int frame = 0; frame < 400; ++frame) {
        switch (below(14)) {
            case 0: text.SetText(pieces[below(4)]); break;
            case 1: text.StartReveal(); break;
            case 2: text.StartHide(); break;
            case 3: text.ShowAll(); break;
            // Negative positions let the text stick out of the screen at the top and left.
            case 4: text.MoveTo(below(100) - 10, below(50) - 10); break;
            case 5: text.SetAlpha(below(2) ? kAlphaOpaque : below(256)); break;
            case 6: text.GetDefaultFont()->SetSize(10 + below(16), 0); break;
            case 7: text.SetEffect(TextEffectCode{below(9)}); break;
            case 8: text.SetHideWait(below(3) - 1); break;
            default: text.AppendText(pieces[below(4)]);
        }
        scene.Update();
        // The screen keeps its old pixels outside the dirty areas, while the other surface is
        // drawn in full. An area that was changed but not marked makes the two differ.
        scene.DrawDirty(&screen);
        scene.Draw(&whole, whole.GetBounds());
        ASSERT_TRUE(test::SamePicture(screen, whole, 2)) << "frame " << frame;
    }
}

TEST_F(MessageText, ComesBackTheSameAfterAChangeOfDepth) {
    text.SetText(ToCodePage("漢字――abc"));
    text.ShowAll();
    scene.DrawDirty(&screen);
    const host::Canvas expected = test::Snapshot(screen);

    text.SetGlyphBitCount(16);
    // The text is set again after the depth, so that it is laid out with 16-bit glyphs before the
    // restore.
    text.SetText(text.GetText());
    text.ShowAll();
    CSurfaceList::GetInstance().RestoreAll(screen.GetOwner());
    scene.Refresh();
    scene.DrawDirty(&screen);
    EXPECT_TRUE(test::SamePicture(test::Snapshot(screen), expected));
}

}  // namespace
}  // namespace miravune
