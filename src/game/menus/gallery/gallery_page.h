#pragma once

#include <array>

#include "graphics/draw/layer_manager.h"
#include "graphics/draw/sprite.h"

namespace miravune {

// Three rows of five cells, which slide in and out along a winding path: leftwards along the bottom line,
// back along the middle one and leftwards again along the top. Each row is copied into a strip once for each
// direction, so a frame of a slide only moves ready-made sprites. The grid owns it; application thread only.
class CGalleryPage : public CDrawableWrapper<CLayerManager> {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 3;
    static constexpr int kCellCount = kColumns * kRows;

    // Where a cell of a page at rest has its top left corner.
    static POINT GetCellPlace(int index);

    CGalleryPage();

    // The surface is not owned, and is read by SlideIn and Refresh. The first gives the size of all; without
    // it the page shows nothing.
    void SetThumbnail(int index, ISurface* surface);
    // Hides the page at once and forgets its cells.
    void Clear();

    // Each takes 48 updates, and makes the first itself.
    void SlideIn();
    void SlideOut();
    bool IsShown() const { return m_State == State::SlidingIn || m_State == State::Shown; }
    bool IsSliding() const { return m_State == State::SlidingIn || m_State == State::SlidingOut; }

    void Update() override;
    void Refresh() override;

private:
    enum class State { Hidden, SlidingIn, Shown, SlidingOut };

    void _ComposeStrips();
    void _BeginSlide(State state);
    void _PlaceStrips();
    void _Hide();

    std::array<ISurface*, kCellCount> m_Thumbnails{};
    // The rows from left to right, then the same rows from right to left.
    std::array<CSprite, 2 * kRows> m_Strips;
    State m_State = State::Hidden;
    int m_Step = 0;  // Updates since the slide began.
};

}  // namespace miravune
