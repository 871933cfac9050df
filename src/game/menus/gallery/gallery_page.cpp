/*
 * Moves a page of cells in and out as six sprites, three rows in two directions. SlideIn copies
 * the cells into the strips and starts counting steps; Update advances the count, and _PlaceStrips
 * looks up in the move tables where the strips belong at that step. SlideOut reuses the strips as
 * they are, and its last step releases them. Cells drawn after SlideIn do not show until the
 * strips are composed again.
 */
#include "game/menus/gallery/gallery_page.h"

#include <cstdlib>

#include "game/app/screen.h"

namespace miravune {
namespace {

constexpr int kFirstLineTop = 64;
constexpr int kLinePitch = 152;
constexpr int kWidth = kScreenSize.cx;

constexpr int kPhaseSteps = 16;
constexpr int kSlideSteps = 3 * kPhaseSteps;

// These index m_Strips: the value modulo kRows is the row, and from Reversed0 on the cells run
// right to left.
enum Strip { Row0, Row1, Row2, Reversed0, Reversed1, Reversed2 };
enum Line { Top, Middle, Bottom };
// In screen widths.
enum Stop { OffLeft = -1, OnScreen = 0, OffRight = 1 };

// What one strip does during one third of a slide.
struct Move {
    int phase;
    Strip strip;
    Line line;
    Stop from;
    Stop to;
};

// clang-format off
constexpr Move kSlideIn[] = {
    {0, Row0,      Bottom, OffRight, OnScreen},

    {1, Reversed0, Middle, OffLeft,  OnScreen},
    {1, Row0,      Bottom, OnScreen, OffLeft},
    {1, Reversed1, Bottom, OffRight, OnScreen},

    {2, Row0,      Top,    OffRight, OnScreen},
    {2, Reversed0, Middle, OnScreen, OffRight},
    {2, Row1,      Middle, OffLeft,  OnScreen},
    {2, Reversed1, Bottom, OnScreen, OffLeft},
    {2, Row2,      Bottom, OffRight, OnScreen},
};

// Starts where kSlideIn ends, with the three rows at rest on their own lines. A strip occurs at
// most once in a phase, as it can be in one place at a time.
constexpr Move kSlideOut[] = {
    {0, Row0,      Top,    OnScreen, OffLeft},
    {0, Reversed1, Top,    OffRight, OnScreen},
    {0, Row1,      Middle, OnScreen, OffRight},
    {0, Reversed2, Middle, OffLeft,  OnScreen},
    {0, Row2,      Bottom, OnScreen, OffLeft},

    {1, Reversed1, Top,    OnScreen, OffLeft},
    {1, Row2,      Top,    OffRight, OnScreen},
    {1, Reversed2, Middle, OnScreen, OffRight},

    {2, Row2,      Top,    OnScreen, OffLeft},
};
// clang-format on

constexpr int LineTop(int line) { return kFirstLineTop + line * kLinePitch; }

}  // namespace

POINT CGalleryPage::GetCellPlace(int index) {
    return {index % kColumns * (kWidth / kColumns), LineTop(index / kColumns)};
}

CGalleryPage::CGalleryPage() {
    for (CSprite& strip : m_Strips) m_Content.AddOnTop(&strip);
}

void CGalleryPage::SetThumbnail(int index, ISurface* surface) {
    if (index >= 0 && index < kCellCount) m_Thumbnails[index] = surface;
}

void CGalleryPage::Clear() {
    _Hide();
    m_Thumbnails = {};
}

void CGalleryPage::SlideIn() {
    // Composed first, because _BeginSlide places the strips at once.
    _ComposeStrips();
    _BeginSlide(State::SlidingIn);
}

void CGalleryPage::SlideOut() { _BeginSlide(State::SlidingOut); }

void CGalleryPage::Update() {
    if (!IsSliding()) return;
    ++m_Step;
    _PlaceStrips();
    // The count stays at 48 on a shown page, which keeps its rows at rest when Refresh places
    // them.
    if (m_Step < kSlideSteps) return;
    if (m_State == State::SlidingIn) {
        m_State = State::Shown;
    } else {
        _Hide();
    }
}

void CGalleryPage::Refresh() {
    // A page that was already hidden when it was told to slide out must not come back.
    if (!m_Strips[Row0].IsValid()) return;
    _ComposeStrips();
    _PlaceStrips();
}

void CGalleryPage::_ComposeStrips() {
    if (!m_Thumbnails[0]) return;
    const SIZE cell = m_Thumbnails[0]->GetSizeValue();
    for (int index = 0; index < std::ssize(m_Strips); ++index) {
        CSprite& strip = m_Strips[index];
        if (!strip.Create(kColumns * cell.cx, cell.cy)) continue;
        for (int column = 0; column < kColumns; ++column) {
            // A row that turns from one line to the next reverses its travel, and the mirrored
            // strip keeps the same cell in front. Strip 4 takes cells 5 to 9 and puts cell 5 at
            // the far right.
            const int place = index < Reversed0 ? column : kColumns - 1 - column;
            strip.GetSurface()->Blt(m_Thumbnails[index % kRows * kColumns + column], place * cell.cx, 0,
                                    kAlphaOpaque);
        }
    }
}

void CGalleryPage::_BeginSlide(State state) {
    m_State = state;
    m_Step = 0;
    Update();
}

// Follows from the state and the step alone, so that a refresh can take up a slide where it stands.
void CGalleryPage::_PlaceStrips() {
    // Step 16 is still phase 0 with the full width travelled; step 17 is phase 1 with a sixteenth
    // of it.
    const int phase = (m_Step - 1) / kPhaseSteps;
    const int travelled = (m_Step - phase * kPhaseSteps) * kWidth / kPhaseSteps;
    for (CSprite& strip : m_Strips) strip.SetAlpha(0);
    for (const Move& move : IsShown() ? kSlideIn : kSlideOut) {
        if (move.phase != phase) continue;
        const int x = move.from * kWidth + (move.to - move.from) * travelled;
        m_Strips[move.strip].MoveTo(x, LineTop(move.line));
        // A strip a whole width away has left the screen and stays transparent.
        if (std::abs(x) < kWidth) m_Strips[move.strip].SetAlpha(kAlphaOpaque);
    }
}

void CGalleryPage::_Hide() {
    for (CSprite& strip : m_Strips) strip.Release();
    m_State = State::Hidden;
}

}  // namespace miravune
