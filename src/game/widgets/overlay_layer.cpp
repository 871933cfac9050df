/*
 * Draws an animated menu background from one image that holds its pictures side by side. Load
 * reads and darkens the image, Update moves through still steps and fades, and Draw blits one
 * picture or blends two parts of the same image. Changes reach the screen through the dirty
 * rectangles, which Draw empties when it is done.
 */
#include "game/widgets/overlay_layer.h"

#include "effects/progress.h"
#include "effects/transition_mode.h"

namespace miravune {
namespace {

constexpr int kFrameCount = 3;
// Indexed by half the step. Steps 1, 3, 5 and 7 fade 0 to 1, 1 to 2, 2 to 1 and 1 to 0, so the
// last entry serves only as the target of step 7.
constexpr int kCycle[] = {0, 1, 2, 1, 0};
constexpr int kStepCount = 8;
constexpr int kFramesPerTick = 4;
constexpr int kTicksPerFade = 30;

}  // namespace

bool COverlayLayer::Load(int opacity) {
    Release();
    m_Opacity = ClampAlpha(opacity);
    if (!_LoadImage()) return false;
    _BoundDirtyRects(m_Image.GetBounds());
    return true;
}

bool COverlayLayer::_LoadImage() {
    if (!m_Image.Load("obj\\c_000_000.bmp")) return false;
    // The black shade gets the alpha that the opacity lacks, capped at 255 to fit the byte.
    if (m_Opacity < kAlphaOpaque) Tint(0, static_cast<uint8_t>(std::min(kAlphaOpaque - m_Opacity, 255)), 0);
    return true;
}

void COverlayLayer::Tint(COLORREF color, uint8_t alpha, int top) {
    CSurface shade;
    const SIZE size = m_Image.GetSizeValue();
    if (size.cy <= top || !shade.Create(size.cx, size.cy - top)) return;
    shade.Fill(color);
    shade.SetAlphaEnabled(true);
    shade.FillAlpha(alpha);
    m_Image.Blt(&shade, 0, top, kAlphaOpaque);
}

void COverlayLayer::Release() {
    m_Image.Release();
    m_Opacity = 0;
    m_Clip.reset();
    m_Step = 0;
}

void COverlayLayer::SetClipRect(const RECT& clip) {
    m_Clip = clip;
    _BoundDirtyRects(clip);
}

void COverlayLayer::_BoundDirtyRects(const RECT& bounds) {
    m_DirtyRects.SetClipRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
    // New bounds hold only from the next clearing, and those of the last menu must not cut this one.
    m_DirtyRects.Clear();
    Invalidate();
}

void COverlayLayer::Refresh() {
    // Loads and darkens again without going through Load, which would drop the clip and restart
    // the cycle.
    if (IsValid() && m_Opacity < kAlphaOpaque) _LoadImage();
    Invalidate();
}

void COverlayLayer::Update() {
    if (!IsValid() || m_bPaused) return;
    m_FrameCounter = (m_FrameCounter + 1) % kFramesPerTick;
    if (m_FrameCounter != 0) return;

    // A still step lasts one tick: the next tick starts the fade and already takes its first step.
    if (m_Step % 2 == 0) {
        m_Fade.Set(0, kFullProgress, kTicksPerFade);
        ++m_Step;
    }
    m_Fade.Next();
    if (m_Fade.IsAtEnd()) m_Step = (m_Step + 1) % kStepCount;
    Invalidate();
}

RECT COverlayLayer::_FrameRect(int frame) const {
    const SIZE size = m_Image.GetSizeValue();
    // Multiplying before dividing leaves no gaps: a width of 100 splits at 33 and 66.
    return {frame * size.cx / kFrameCount, 0, (frame + 1) * size.cx / kFrameCount, size.cy};
}

void COverlayLayer::Draw(ISurface* target, const RECT& area) {
    if (target && IsValid()) {
        const RECT clip = m_Clip ? Intersection(area, *m_Clip) : area;
        const RECT from = _FrameRect(kCycle[m_Step / 2]);
        if (m_Step % 2 == 0) {
            target->Blt(&m_Image, 0, 0, from, clip, kAlphaOpaque);
        } else {
            const RECT to = _FrameRect(kCycle[m_Step / 2 + 1]);
            target->DrawTransition(TransitionMode::CrossFade, &m_Image, &m_Image, {}, from.TopLeft(),
                                   to.TopLeft(), _FrameRect(0).Size(), clip, m_Fade.GetValue());
        }
    }
    m_DirtyRects.Clear();
}

}  // namespace miravune
