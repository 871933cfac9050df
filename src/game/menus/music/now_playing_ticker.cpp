/*
 * Runs the picture of a track's name through a chain of states, one Update at a time. Start arms
 * it, the next Update begins the slide, and holding, scrolling and returning follow until it
 * rests. Moving marks the whole slot dirty, since the old place needs repainting as well as the
 * new, and Draw clears the marks.
 */
#include "game/menus/music/now_playing_ticker.h"

namespace miravune {
namespace {

constexpr RECT kSlot{16, 552, 256, 568};
constexpr int kEntryX = 272;
constexpr int kRestX = 24;
constexpr int kSlideFrames = 20;
constexpr int kHoldFrames = 73;
constexpr int kFramesPerScroll = 9;
constexpr int kScrollStep = 8;
// How far beyond the slot the end of the picture scrolls.
constexpr int kOverrun = 10;

}  // namespace

void CNowPlayingTicker::SetText(const std::string& picture) {
    Stop();
    if (picture == m_PictureName) return;
    m_Picture.Load(picture);
    m_PictureName = picture;
}

void CNowPlayingTicker::Start() {
    // A ticker under way is left alone; to begin again, stop it first.
    if (m_State == State::Stopped) m_State = State::Starting;
}

void CNowPlayingTicker::Stop() {
    m_State = State::Stopped;
    Invalidate();
}

void CNowPlayingTicker::Update() {
    switch (m_State) {
        case State::Starting:
            m_Slide.Set(kEntryX, kRestX, kSlideFrames);
            m_FramesWaited = 0;
            [[fallthrough]];
        case State::Sliding:
            m_Slide.Next();
            _MoveTo(m_Slide.GetValue());
            m_State = m_Slide.IsAtEnd() ? State::Holding : State::Sliding;
            break;
        case State::Holding:
            if (_HasWaited(kHoldFrames)) m_State = State::Scrolling;
            break;
        case State::Scrolling:
            if (_HasWaited(kFramesPerScroll)) _MoveTo(m_X - kScrollStep);
            // A picture 200 wide is gone below x -194; from 24 that takes 28 scrolls of 8, or 252
            // updates.
            if (m_X + m_Picture.GetSizeValue().cx + kOverrun < kSlot.left) m_State = State::Gone;
            break;
        case State::Gone: m_State = State::Returning; break;
        case State::Returning:
            _MoveTo(kRestX);
            m_State = State::Resting;
            break;
        case State::Stopped:
        case State::Resting: break;
    }
}

void CNowPlayingTicker::Draw(ISurface* target, const RECT& area) {
    // Until the first slide step m_X is left from an earlier run.
    if (target && IsValid() && m_State != State::Stopped && m_State != State::Starting)
        target->Blt(&m_Picture, m_X, kSlot.top, m_Picture.GetBounds(), area, kAlphaOpaque);
    m_DirtyRects.Clear();
}

void CNowPlayingTicker::Invalidate() { m_DirtyRects.AddRect(kSlot); }

void CNowPlayingTicker::_MoveTo(int x) {
    m_X = x;
    Invalidate();
}

bool CNowPlayingTicker::_HasWaited(int frames) {
    // Wraps to 0 on the last call, so the next state counts from the beginning.
    m_FramesWaited = (m_FramesWaited + 1) % frames;
    return m_FramesWaited == 0;
}

}  // namespace miravune
