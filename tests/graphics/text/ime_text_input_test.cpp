/*
 * Drives the text box as a user would: keys, typed text and compositions go to a simulated
 * desktop, and pumping the application delivers them. The results are read from the box's text and
 * from the screen, where a layer manager draws the box over a plain background. The caret is the
 * one thing painted pure red, so its position is found by looking for that colour.
 */
#include "graphics/text/ime_text_input.h"

#include <gtest/gtest.h>

#include "graphics/draw/color_box.h"
#include "graphics/surface/surface_handle.h"
#include "graphics/surface/surface_list.h"
#include "host/code_page.h"
#include "support/graphics/pictures.h"
#include "support/platform/test_app.h"

namespace miravune {
namespace {

constexpr POINT kAt{20, 20};
// Half the box's font height.
constexpr int kColumn = 12;

class ImeTextInput : public testing::Test {
protected:
    ImeTextInput() {
        screen.Create(300, 60);
        background.SetRect(screen.GetBounds());
        background.SetColor(RGB(60, 90, 140));
        box.SetPosition(kAt);
        box.SetCaretColor(RGB(255, 0, 0));
        scene.AddOnTop(&background);
        scene.AddOnTop(&box);
    }

    void Tap(int key, int times = 1) {
        for (int i = 0; i < times; ++i) app.Desktop().TapKey(key);
        // Events only wait in the desktop until they are pumped; without this the box would not
        // have seen them when the test looks.
        app.Pump();
    }
    void Type(std::string_view text) {
        app.Desktop().Type(text);
        app.Pump();
    }
    void Compose(std::string_view text, int cursor = -1) {
        app.Desktop().Compose(text, cursor);
        app.Pump();
    }
    std::string Text() const { return host::ToUtf8(box.GetText()); }

    uint32_t Pixel(POINT inBox) {
        // Only what the box marked as changed is redrawn, so a change that was not marked shows up
        // as an old pixel.
        scene.DrawDirty(&screen);
        return screen.GetPixel(kAt.x + inBox.x, kAt.y + inBox.y) & 0xFFFFFF;
    }

    // Where the caret is on the screen, from the box's left edge; -1 when it does not show.
    int CaretX() {
        for (int x = 0; x < 280; ++x) {
            if (Pixel({x, 10}) == 0xFF0000) return x;
        }
        return -1;
    }

    test::TestApp app;
    CImeTextInput box;
    CSurface screen;
    CColorBox background;
    CLayerManager scene;
};

TEST_F(ImeTextInput, TakesInputOnlyBetweenStartAndEnd) {
    box.SetText("old");
    EXPECT_EQ(box.OnMessage(app.GetHWnd(), WM_KEYDOWN, VK_DELETE, 0), 0);
    EXPECT_FALSE(app.Desktop().GetWindowState().textInput);
    EXPECT_EQ(CaretX(), -1);

    box.Start();
    EXPECT_TRUE(app.Desktop().GetWindowState().textInput);
    EXPECT_EQ(box.OnMessage(app.GetHWnd(), WM_KEYDOWN, VK_LEFT, 0), 1);
    // Return 1 means that the box used the key. Enter is left to others even during an entry.
    EXPECT_EQ(box.OnMessage(app.GetHWnd(), WM_KEYDOWN, VK_RETURN, 0), 0);
    app.GetHWnd()->GetTextEntry().SetOpen(false);
    Tap(VK_LEFT);
    // After the two moves left the caret stands at the start, so the letter goes in front of
    // "old".
    Type("b");
    Compose("み");
    // Ending with a composition still open drops it: neither this character nor the later "x"
    // reaches the text.
    box.End();
    Type("x");
    EXPECT_EQ(Text(), "bold");
    EXPECT_EQ(box.GetCompositionText(), "");
    EXPECT_FALSE(app.Desktop().GetWindowState().textInput);
    EXPECT_EQ(CaretX(), -1);

    CImeTextInput().Start();
    EXPECT_FALSE(app.Desktop().GetWindowState().textInput)
        << "a box that ends its life closes the input method";
}

TEST_F(ImeTextInput, KeepsItsTextWhenTheWindowGoesDuringAnEntry) {
    box.Start();
    Type("memo");
    // The calls after this have to manage without a window.
    app.GetWindow()->Destroy();
    box.SetCaret(0, 1);
    box.End();
    EXPECT_EQ(Text(), "memo");
}

TEST_F(ImeTextInput, EditsWholeCharactersAtTheCaret) {
    box.Start();
    // Backspace in an empty box changes nothing, nor do Right and Delete at the end of the text
    // further down.
    Tap(VK_BACK);
    // The second byte of both wide characters is a backslash in the code page. An edit that worked
    // by bytes would split them or take that byte for a character.
    Type("a表ソb");
    // 1 + 2 + 2 + 1 columns. Behind the last character the caret stands two pixels further right
    // than between characters.
    EXPECT_EQ(CaretX(), 6 * kColumn + 2);
    Tap(VK_RIGHT);
    Tap(VK_DELETE);
    Tap(VK_LEFT);
    Tap(VK_BACK);
    EXPECT_EQ(Text(), "a表b");
    EXPECT_EQ(CaretX(), 3 * kColumn);
    Tap(VK_LEFT, 5);
    Tap(VK_BACK);
    Tap(VK_RIGHT);
    Tap(VK_DELETE);
    Type("あい");
    EXPECT_EQ(Text(), "aあいb");
    EXPECT_EQ(CaretX(), 5 * kColumn);

    // The last byte is only the first half of a character. Backspace takes the "y" before it and
    // leaves the byte alone.
    box.SetText("xy\x82");
    Tap(VK_BACK);
    EXPECT_EQ(box.GetText(), "x\x82");
}

TEST_F(ImeTextInput, CutsBeforeTheFirstCharacterThatDoesNotFit) {
    box.Start();
    // The limit is 60 bytes and each kana takes two. From 57 the first reaches 59 and the second
    // would need 61; from 58 the first fills the box exactly.
    for (const size_t length : {57, 58}) {
        box.SetText(std::string(length, 'a'));
        box.SetCaret(0, 100);
        Type("あい");
        EXPECT_EQ(Text(), std::string(length, 'a') + "あ");
    }
}

TEST_F(ImeTextInput, ShowsTheCompositionAtTheCaretUntilItIsCommitted) {
    box.Start();
    Type("Go ");
    Compose("かんじ", 1);
    EXPECT_TRUE(box.IsComposing());
    EXPECT_EQ(Text(), "Go ");
    EXPECT_EQ(box.OnMessage(app.GetHWnd(), WM_KEYDOWN, VK_BACK, 0), 0);
    // Three columns of text and one wide character before the composition's cursor.
    EXPECT_EQ(CaretX(), 5 * kColumn);
    EXPECT_EQ(app.Desktop().GetWindowState().caret.TopLeft(), kAt + (POINT{5 * kColumn, -2}));
    EXPECT_NE(Pixel({3 * kColumn - 1, -4}), 0xFFFFFFu);
    // The white frame starts at column 3, where the composition begins, and reaches past column 9,
    // since its three characters are two columns wide each.
    EXPECT_EQ(Pixel({3 * kColumn, -4}), 0xFFFFFFu);
    EXPECT_EQ(Pixel({9 * kColumn + 1, 23}), 0xFFFFFFu);
    test::DumpPicture(screen, "text_box_composing");

    const host::Canvas before = test::Snapshot(screen);
    // Restoring makes the surfaces anew, so the picture has to be drawn again and must come out
    // the same.
    CSurfaceList::GetInstance().RestoreAll(app.GetHWnd());
    scene.Refresh();
    scene.DrawDirty(&screen);
    EXPECT_TRUE(test::SamePicture(test::Snapshot(screen), before));

    Type("漢字");
    Compose("す");
    // An empty composition is a cancelled one: nothing is added and the frame goes away.
    Compose("");
    EXPECT_FALSE(box.IsComposing());
    EXPECT_EQ(Text(), "Go 漢字");
    EXPECT_EQ(CaretX(), 7 * kColumn + 2);
    EXPECT_NE(Pixel({3 * kColumn, -4}), 0xFFFFFFu);
}

TEST_F(ImeTextInput, TheCaretBlinksAndAKeyBringsItBack) {
    const auto blink = [&](int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            box.Update();
            seen += CaretX() == 0 ? '|' : '.';
        }
        return seen;
    };
    box.SetBlinkPeriod(3);
    box.Start();
    // With a period of 3 the caret shows for four frames after the start, hides for three, and so
    // on.
    EXPECT_EQ(blink(12), "||||...||||.");
    // The key comes in the first hidden frame and starts the cycle over with four visible ones.
    Tap(VK_LEFT);
    EXPECT_EQ(blink(5), "||||.");
    box.HideCaret();
    EXPECT_EQ(blink(8), "........");
}

}  // namespace
}  // namespace miravune
