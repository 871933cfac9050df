/*
 * Checks in which order a layer manager updates and draws its layers, and which parts of the
 * screen it repaints. Each Probe writes its letter into one shared log, so a string such as "ABAB"
 * gives the exact sequence of calls. The fixture's Draw and Update run the manager once and take
 * the log, leaving it empty for the next step. Hooks in the probes change the list in the middle
 * of such a run.
 */
#include "graphics/draw/layer_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "graphics/draw/color_box.h"
#include "support/graphics/drawables.h"

namespace miravune::test {
namespace {

// A box that logs its calls: its letter for an update or an empty draw, in capitals for a real draw.
class Probe : public CColorBox {
public:
    Probe(char letter, std::string& log, const RECT& rect) : m_Letter(letter), m_Log(log) { SetRect(rect); }

    void Update() override { _Log(m_Letter); }
    void Draw(ISurface* target, const RECT& area) override {
        // The box paints before it logs, so a hook's changes come after its own drawing is
        // finished.
        CColorBox::Draw(target, area);
        _Log(area.IsEmpty() ? m_Letter : static_cast<char>(m_Letter - 'a' + 'A'));
    }

    std::function<void()> onNextCall;

private:
    void _Log(char letter) {
        m_Log += letter;
        // The hook is cleared before it runs, so it fires once even if it causes further calls,
        // and it may install a successor.
        if (onNextCall) std::exchange(onNextCall, nullptr)();
    }

    char m_Letter;
    std::string& m_Log;
};

class LayerManagerTest : public testing::Test {
protected:
    std::string Draw() {
        layers.DrawDirty(&screen);
        return std::exchange(log, {});
    }
    std::string Update() {
        layers.Update();
        return std::exchange(log, {});
    }

    // Must stay above the probes, which keep a reference to it.
    std::string log;
    Probe a{'a', log, {0, 0, 10, 10}};
    Probe b{'b', log, {5, 5, 15, 15}};
    Probe c{'c', log, {10, 10, 20, 20}};
    CLayerManager layers;
    Picture screen{64, 64};
};

TEST_F(LayerManagerTest, DrawsByZAndAmongEqualsByOrderOfArrival) {
    // On an empty manager the top is -1000, otherwise it is the highest Z plus 10, here 7 + 10.
    // The second Add of b is ignored: had 99 counted, c would be at 109.
    layers.AddOnTop(&a);
    EXPECT_EQ(layers.GetZ(&a), -1000);
    layers.Add(&b, 7);
    layers.Add(&b, 99);
    layers.AddOnTop(&c);
    EXPECT_EQ(layers.GetZ(&c), 17);
    EXPECT_EQ(Draw(), "ABC");

    // Given b's Z of 7, c goes behind it in the order of arrival and is drawn after it.
    layers.SetZ(&c, 7);
    layers.SetZ(&a, 8);
    EXPECT_EQ(Draw(), "BCA");
}

TEST_F(LayerManagerTest, DrawsOnlyWhatChanged) {
    layers.Add(&a, 0);
    layers.Add(&b, 1);
    Draw();
    screen.Fill(kWhite);
    // Clean layers are still called, but with an empty area, so the white screen stays untouched.
    EXPECT_EQ(Draw(), "ab");

    a.MoveTo(40, 40);
    // The old and the new place of a are separate rectangles, and the layers are drawn once for
    // each. Pixel (12, 12) belongs to b but lies in neither, so it stays white.
    EXPECT_EQ(Draw(), "ABAB");
    EXPECT_EQ(screen.At(7, 7), kBlack);
    EXPECT_EQ(screen.At(12, 12), kWhite);

    layers.AddDirtyRect({0, 0, 64, 64});
    // Drawing to no target drops the pending rectangle without calling a layer: the log below
    // holds just the two empty draws.
    layers.DrawDirty(nullptr);
    EXPECT_EQ(Draw(), "ab");
}

TEST_F(LayerManagerTest, PausedMissUpdatesAndHiddenMissDraws) {
    layers.Add(&a, 0);
    layers.Add(&b, 1);
    Draw();
    layers.SetPaused(&a, true);
    layers.SetHidden(&b, true);
    EXPECT_TRUE(layers.IsPaused(&a) && layers.IsHidden(&b));
    EXPECT_FALSE(layers.IsPaused(&b) || layers.IsHidden(&a) || layers.IsHidden(&c) ||
                 layers.Contains(nullptr));
    EXPECT_EQ(Update(), "b");
    // Hiding b leaves its place to be repainted, which gives a real draw for a and an empty one
    // for b.
    EXPECT_EQ(Draw(), "Ab");

    b.MoveTo(30, 30);
    EXPECT_EQ(DirtyRectsOf(layers), Rects{});
    layers.SetHiddenAll(false);
    layers.SetPausedAll(false);
    EXPECT_EQ(Update(), "ab");
    EXPECT_EQ(Draw(), "ABAB");
}

TEST_F(LayerManagerTest, TheListMayChangeDuringAnUpdate) {
    layers.Add(&a, 0);
    layers.Add(&b, 1);
    a.onNextCall = [&] {
        layers.Remove(&b);
        layers.Add(&c, 2);
        layers.Add(&b, 3);
    };
    // The running pass follows the changed list: c is reached in the same update, and b once, at
    // its new place.
    EXPECT_EQ(Update(), "acb");
    EXPECT_EQ(Draw(), "ACB");

    a.onNextCall = [&] { layers.RemoveAll(); };
    EXPECT_EQ(Update(), "a");
    layers.AddOnTop(&c);
    EXPECT_EQ(layers.GetZ(&c), -1000);
}

TEST_F(LayerManagerTest, WhatChangesDuringADrawIsLeftForTheNext) {
    a.SetRect({0, 0, 4, 4});
    c.SetRect({30, 30, 34, 34});
    // Clears what the change of rectangles left behind, so that the coming draw starts from the
    // places set here.
    ForgetDirtyRects(a);
    ForgetDirtyRects(c);
    b.SetRect({2, 2, 32, 32});
    ForgetDirtyRects(b);
    layers.Add(&a, 0);
    layers.Add(&c, 1);
    log.clear();

    // The new box bridges the two rectangles that are being drawn.
    a.onNextCall = [&] {
        layers.Add(&b, 2);
        layers.Remove(&c);
    };
    // Two rectangles are drawn, each with a alone: c is already gone and b has to wait.
    EXPECT_EQ(Draw(), "AA");
    // The rectangle of b, {2, 2, 32, 32}, overlaps that of the removed c, {30, 30, 34, 34}, and
    // both become one.
    EXPECT_EQ(DirtyRectsOf(layers), (Rects{{2, 2, 34, 34}}));
    EXPECT_EQ(Draw(), "AB");
    EXPECT_EQ(Draw(), "ab");
}

TEST_F(LayerManagerTest, AnInnerManagerReportsChangesMadeAfterItWasInvalidated) {
    CLayerManager inner;
    inner.Add(&a, 0);
    layers.Add(&inner, 0);
    // The inner manager is already dirty from being added. Changes to its own layers after that
    // must still reach the outer one.
    a.SetColor(kWhite);
    a.MoveTo(40, 40);
    Draw();
    EXPECT_EQ(screen.At(45, 45), kWhite);
}

TEST_F(LayerManagerTest, AWiderClipRedrawsWhatItExposes) {
    a.SetColor(kWhite);
    layers.Add(&a, 0);
    Draw();
    layers.SetClipRect({0, 0, 4, 4});
    screen.Fill(kBlack);
    Draw();
    EXPECT_EQ(screen.At(3, 3), kWhite);
    EXPECT_EQ(screen.At(4, 4), kBlack);

    // The box itself has not changed, so the repaint has to come from the clip. Its right and
    // bottom edges are exclusive: pixel 7 is drawn and 8 is not.
    layers.SetClipRect({0, 0, 8, 8});
    Draw();
    EXPECT_EQ(screen.At(7, 7), kWhite);
    EXPECT_EQ(screen.At(8, 8), kBlack);
}

TEST(ColorBoxTest, FillsItsPartOfTheAreaOpaquelyAndIsItsOwnClip) {
    Picture screen(8, 8);
    CColorBox box;
    box.SetClipRect({1, 1, 3, 3});
    // The size grows from the corner the clip rectangle set, so position and clip are one and the
    // same rectangle.
    box.SetSize({4, 4});
    box.SetColor(RGB(255, 0, 0));
    box.SetAlpha(0);
    EXPECT_EQ(DirtyRectsOf(box), (Rects{{1, 1, 5, 5}}));

    // The box meets this area in columns 1 and 2 and rows 1 to 4. Even this partial draw leaves
    // the box with nothing dirty, and its alpha of 0 has no effect.
    box.Draw(&screen, {0, 0, 3, 8});
    EXPECT_EQ(screen.At(2, 4), kRed);
    EXPECT_EQ(screen.At(3, 4), kBlack);
    EXPECT_EQ(screen.At(2, 5), kBlack);
    EXPECT_EQ(DirtyRectsOf(box), Rects{});
}

}  // namespace
}  // namespace miravune::test
