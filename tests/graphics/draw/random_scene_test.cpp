/*
 * Searches for repaint mistakes with random scenes instead of hand-made cases. Two scenes built
 * from the same seed go through the same changes: one repaints just its dirty rectangles, the
 * other its whole area, and their screens must agree. This works as long as a scene takes its
 * choices from its own generator and from nothing else. A second test covers effects that cannot
 * be compared this way, by checking that a released sprite invalidates everything it had painted.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>

#include "graphics/draw/button.h"
#include "graphics/draw/effect_sprite.h"
#include "graphics/draw/picture_stage.h"
#include "graphics/text/text_sprite.h"
#include "host/code_page.h"
#include "support/graphics/drawables.h"
#include "support/graphics/pictures.h"
#include "surface/surface_lock.h"

namespace miravune::test {
namespace {

constexpr SIZE kScreen{96, 72};

// One of each kind of drawable, in nested layers, changed at random. Equal seeds give equal scenes.
class RandomScene {
public:
    explicit RandomScene(uint32_t seed) : m_Random(seed) {
        // The pictures differ in how they are made transparent: the first is opaque, the second
        // uses the colour key and the third its alpha values.
        for (Picture& picture : m_Pictures) _Scribble(picture);
        m_Pictures[1].SetColorKeyEnabled(true);
        m_Pictures[2].SetAlphaEnabled(true);

        m_Backdrop.SetRect(MakeRect(kScreen));
        m_Backdrop.SetColor(RGB(20, 40, 60));
        // Lies below the members, whose Z runs from 0 to 3, and is not one of them, so no change
        // hides or removes it. Its solid colour gives every repaint a defined ground.
        root.Add(&m_Backdrop, -1);
        // At half the screen's size, the edges of the stage fall inside the picture where mistakes
        // can be seen.
        m_Stage.Create(kScreen.cx / 2, kScreen.cy / 2);
        m_Button.Create(&m_Pictures[1], 1, 5);
        m_Text.GetFont()->SetSize(12, 0);
        _ChangeText();
        for (CSprite* sprite : m_Sprites) sprite->SetSurface(&_Pick(m_Pictures));
        for (size_t i = 0; i < m_Members.size(); ++i) _HomeOf(i).Add(m_Members[i], _Below(4));
    }

    void Change() {
        // These choices are made before the switch, whether or not the case needs them. Both
        // scenes do the same, so their generators stay in step.
        const size_t member = m_Random() % m_Members.size();
        CLayerManager& home = _HomeOf(member);
        CSprite& sprite = *_Pick(m_Sprites);
        // Twenty numbered cases and the default make 21 equal chances. Adding and moving take two
        // cases each, so that removed members tend to come back.
        switch (_Below(21)) {
            case 0: home.SetHidden(m_Members[member], _Below(3) == 0); break;
            case 1: home.SetZ(m_Members[member], _Below(4)); break;
            case 2: home.Remove(m_Members[member]); break;
            case 3:
            case 4: home.Add(m_Members[member], _Below(4)); break;
            case 5: m_Inner.SetClipRect(_Rect(80)); break;
            case 6: m_Box.SetRect(_Rect(20)); break;
            case 7: m_Box.SetColor(m_Random() & kWhite); break;
            case 8:
            case 9: sprite.SetPosition(_Point()); break;
            case 10: sprite.SetDestRect(_Rect(40)); break;
            // Gives 0, 64, 128, 192 or 256, from invisible to fully opaque.
            case 11: sprite.SetAlpha(_Below(5) * 64); break;
            case 12: sprite.SetClipRect(_Rect(70)); break;
            // One time in five the sprite loses its picture, which has to clear the place it
            // covered.
            case 13: sprite.SetSurface(_Below(5) ? &_Pick(m_Pictures) : nullptr); break;
            case 14: _ChangeEffect(sprite); break;
            case 15:
                // The grid has 1 to 3 columns and rows and the cell runs from 0 to 2, so the cell
                // can lie outside the grid and has to be corrected.
                m_Cells.SetGrid({1 + _Below(3), 1 + _Below(3)});
                m_Cells.SetCell({_Below(3), _Below(3)});
                break;
            case 16:
                m_Effect.SetOffset({_Below(9), _Below(9)});
                // Goes beyond full opacity on purpose, since larger values have to be capped.
                m_Effect.SetMasterAlpha(_Below(300));
                break;
            case 17: m_Button.SetPosition(_Point()); break;
            case 18: m_Button.SetState(ButtonState{_Below(kButtonStateCount)}); break;
            case 19: _ChangeText(); break;
            default: _ChangeStage(); break;
        }
    }

    CLayerManager root;

private:
    int _Below(int limit) { return static_cast<int>(m_Random() % static_cast<uint32_t>(limit)); }
    // Across, this gives -12 to 83 on a screen 96 wide, so drawables can stick out on each side.
    POINT _Point() { return {_Below(kScreen.cx) - 12, _Below(kScreen.cy) - 12}; }
    RECT _Rect(int maxSide) {
        const POINT corner = _Point();
        // Sides run from 2 to maxSide + 1, so the rectangle is never empty.
        return MakeRect(corner, {2 + _Below(maxSide), 2 + _Below(maxSide)});
    }
    template <class Array>
    typename Array::reference _Pick(Array& array) {
        return array[m_Random() % array.size()];
    }
    // The first three entries of m_Members live in the inner manager. m_Inner is the last entry
    // and goes to the root, so it cannot end up inside itself.
    CLayerManager& _HomeOf(size_t member) { return member < 3 ? m_Inner : root; }

    void _Scribble(Picture& picture) {
        picture.FillAlpha(0);
        const SIZE size = picture.GetSizeValue();
        for (int i = 0; i < size.cx * size.cy; ++i) {
            // About one pixel in four gets the key colour. In the picture with the key enabled
            // these are holes, elsewhere they are ordinary pixels.
            picture.SetPixel(i % size.cx, i / size.cx, _Below(4) ? m_Random() & kWhite : kDefaultColorKey);
            picture.SetAlpha(i % size.cx, i / size.cx, static_cast<uint8_t>(m_Random()));
        }
    }

    // The effects whose pixels do not depend on the area drawn. A blur is left out: it blends its picture
    // several times, and the rounding of the rows' ends adds up beyond the tolerance.
    void _ChangeEffect(CSprite& sprite) {
        switch (_Below(3)) {
            case 0: sprite.SetBlendMode(EffectMode::Rotate, _Below(1024)); break;
            case 1: sprite.SetBlendMode(EffectMode::Blend, 0); break;
            default: sprite.ClearBlendMode(); break;
        }
    }

    // A text sprite turns down other pictures, and its colour changes without a new rendering.
    void _ChangeText() {
        static const std::array<std::string, 3> kTexts{host::ToCodePage("漢字とLatin"), "ab",
                                                       host::ToCodePage("――")};
        if (_Below(2)) {
            m_Text.SetTextColor(m_Random() & kWhite);
        } else {
            m_Text.SetText(kTexts[m_Random() % kTexts.size()], TextEffectCode{_Below(9)});
        }
    }

    void _ChangeStage() {
        m_Stage.SetFillColor(m_Random() & kWhite);
        // This sprite is in no layer manager and reaches the screen through the stage alone, so
        // changes to it test whether the stage passes them on.
        m_Image.SetSurface(&_Pick(m_Pictures));
        m_Stage.SetImageDrawable(0, &m_Image, _Point());
        // Fades last 0 to 3 steps, so the next commit may find the previous one finished or still
        // running.
        m_Stage.Commit(TransitionMode::CrossFade, _Below(4));
    }

    std::mt19937 m_Random;
    std::array<Picture, 3> m_Pictures{Picture(21, 13), Picture(17, 25), Picture(12, 18)};
    CColorBox m_Backdrop;
    CColorBox m_Box;
    std::array<CSprite, 3> m_Plain;
    CCellSprite m_Cells;
    CEffectSprite m_Effect;
    CButton m_Button;
    CSprite m_Image;
    CTextSprite m_Text;
    CPictureStage m_Stage;
    CLayerManager m_Inner;
    // This array and the next hold addresses of the scene's own members, so a scene must not be
    // copied or moved.
    std::array<CSprite*, 6> m_Sprites{&m_Plain[0], &m_Plain[1], &m_Plain[2], &m_Cells, &m_Effect, &m_Text};
    // The order matters: _HomeOf sorts the members by their index.
    std::array<IDrawable*, 10> m_Members{&m_Plain[0], &m_Cells, &m_Box,    &m_Plain[1], &m_Plain[2],
                                         &m_Effect,   &m_Text,  &m_Button, &m_Stage,    &m_Inner};
};

// The ends of rows may be blended by another loop than their middles, which rounds differently.
constexpr int kTolerance = 2;

TEST(RandomSceneTest, RedrawingWhatChangedEqualsRedrawingEverything) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        RandomScene patched(seed), whole(seed);
        Picture patchedScreen(kScreen.cx, kScreen.cy), wholeScreen(kScreen.cx, kScreen.cy);
        for (int frame = 0; frame < 200; ++frame) {
            for (RandomScene* scene : {&patched, &whole}) {
                // Frames bring 0 to 3 changes, so some have none and a repaint with little to do
                // is covered as well.
                for (int change = 0; change < frame % 4; ++change) scene->Change();
                scene->root.Update();
            }
            // The frame regulator skips some draws.
            if (frame % 7 == 6) continue;
            patched.root.DrawDirty(&patchedScreen);
            whole.root.Draw(&wholeScreen, MakeRect(kScreen));
            // Stops at the first difference, since a wrong pixel may stay on the patched screen
            // and fail the following frames too.
            ASSERT_TRUE(SamePicture(patchedScreen, wholeScreen, kTolerance))
                << "seed " << seed << ", frame " << frame;
        }
    }
}

// Most effects depend on the area drawn, or on chance, so two scenes cannot be compared.
TEST(RandomSceneTest, NoEffectPaintsOutsideWhatItsSpriteInvalidates) {
    // The loop depends on Smear being the last mode. One added behind it would not be tested.
    constexpr int kLastMode = static_cast<int>(EffectMode::Smear);
    Picture picture(20, 12, kWhite);
    for (int mode = 0; mode <= kLastMode; ++mode) {
        for (const int parameter : {0, 1, 2, 3, 9, 16, 700}) {
            Picture screen(kScreen.cx, kScreen.cy);
            CSprite sprite;
            sprite.SetSurface(&picture);
            sprite.MoveTo(30, 30);
            sprite.SetBlendMode(EffectMode{mode}, parameter);
            sprite.Draw(&screen, MakeRect(kScreen));

            // Giving up the picture makes the sprite report the area it covered. Blackening that
            // area must leave an empty screen, so paint that went beyond it remains visible.
            sprite.Release();
            for (const RECT& r : DirtyRectsOf(sprite)) screen.Fill(0, r.left, r.top, r.right, r.bottom);
            Picture blank(kScreen.cx, kScreen.cy);
            EXPECT_TRUE(SamePicture(screen, blank, kTolerance))
                << "mode " << mode << ", parameter " << parameter;
        }
    }
}

}  // namespace
}  // namespace miravune::test
