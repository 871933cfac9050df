/*
 * Runs a menu highlight through two pulsing images, one that follows the pointer and one that
 * marks the clicked item. Each frame UpdateInput hit-tests the mouse against the items, then
 * either latches the clicked item or moves and fades the hover image. While an item is latched the
 * input is ignored, until the selection is cleared or everything is reset. The hit test uses the
 * hover image's size, so the images have to be loaded before input is fed. The derived cursors
 * differ in style values and in where their images come from.
 */
#include "game/widgets/menu_cursor.h"

#include <algorithm>

#include "surface/surface.h"

namespace miravune {
namespace {

constexpr uint32_t kHoverColor = 0x5580D1;
constexpr uint32_t kSelectedColor = 0xD15569;
constexpr uint8_t kRectangleAlpha = 90;

// Above opaque, so that the highlight lingers a while after the pointer has left.
constexpr int kFullGlow = 384;
// From full glow the highlight needs 384 / 8 = 48 frames without an item under the pointer to
// vanish.
constexpr int kGlowFall = 8;
// Must outlast the slowest rise and glide: a rise of 12 a frame fills the glow in 384 / 12 = 32
// frames, and the longest glide is 15.
constexpr int kFramesToSettle = 100;

constexpr SIZE kGalleryCellSize{144, 108};
constexpr SIZE kSlotRowSize{604, 120};
constexpr int kChoiceColumn = 156;
constexpr int kSlotColumn = 96;

}  // namespace

CGlidingCursor::CGlidingCursor(const Style& style) : m_Style(style) {
    m_Content.AddOnTop(&m_HoverImage);
    m_Content.AddOnTop(&m_SelectedImage);
    m_SelectedImage.SetAmplitude(1);
}

void CGlidingCursor::ReleaseImages() {
    m_HoverImage.Release();
    m_SelectedImage.Release();
}

void CGlidingCursor::_CreateRectangles(SIZE size) {
    m_HoverImage.CreateFilled(size.cx, size.cy, kHoverColor);
    m_SelectedImage.CreateFilled(size.cx, size.cy, kSelectedColor);
    _FillAlphaPlanes();
    _HideImagesAtHome();
}

// An image without a surface is skipped, so this may run before loading or after a failed
// creation.
void CGlidingCursor::_FillAlphaPlanes() {
    for (ISurface* surface : {m_HoverImage.GetSurface(), m_SelectedImage.GetSurface()}) {
        if (!surface) continue;
        surface->SetAlphaEnabled(true);
        surface->FillAlpha(kRectangleAlpha);
    }
}

void CGlidingCursor::_HideImagesAtHome() {
    for (CPulseSprite* image : {&m_HoverImage, &m_SelectedImage}) {
        image->MoveTo(m_Style.column.value_or(0), 0);
        image->SetAlpha(0);
    }
    // The highlight has left its item, and must find it again.
    m_HoverIndex = kNoItem;
    // Zero glow also makes the next _Follow jump to its item instead of gliding from home.
    m_Glow = 0;
}

void CGlidingCursor::Reset() {
    m_Items.clear();
    _Unlatch();
}

// Without a selection nothing is touched, so a hover highlight in mid-glow carries on.
void CGlidingCursor::ClearSelection() {
    if (m_bSelected) _Unlatch();
}

void CGlidingCursor::ResetSelection(POINT mouse) {
    if (!m_bSelected) return;
    _Unlatch();
    for (int frame = 0; frame < kFramesToSettle; ++frame) UpdateInput(mouse, false);
}

void CGlidingCursor::_Unlatch() {
    m_bSelected = false;
    m_SelectedIndex = 0;
    m_HoverIndex = kNoItem;
    m_Glow = 0;
    m_HoverImage.SetAlpha(0);
    m_SelectedImage.SetAlpha(0);
}

// The hit test uses this place too, so a lift of 7 raises the clickable area along with the
// picture.
POINT CGlidingCursor::_PlaceOf(int item) const { return m_Items[item] - POINT{0, m_Style.lift}; }

// Where items overlap, the one added first wins.
int CGlidingCursor::_ItemAt(POINT mouse) const {
    for (int item = 0; item < std::ssize(m_Items); ++item) {
        if (MakeRect(_PlaceOf(item), m_HoverImage.GetSizeValue()).Contains(mouse)) return item;
    }
    return kNoItem;
}

void CGlidingCursor::UpdateInput(POINT mouse, bool click) {
    if (m_bSelected) return;
    const int item = _ItemAt(mouse);
    if (click && item != kNoItem) return _Latch(item);

    if (item != m_HoverIndex) _Follow(item);
    // _Follow gives both tweens the same step count, so the vertical one speaks for both.
    if (!m_GlideY.IsAtEnd()) {
        m_GlideX.Next();
        m_GlideY.Next();
        m_HoverImage.MoveTo(m_Style.column.value_or(m_GlideX.GetValue()), m_GlideY.GetValue());
    }
    m_Glow = std::clamp(m_Glow + (item == kNoItem ? -kGlowFall : m_Style.glowRise), 0, kFullGlow);
    m_HoverImage.SetAlpha(std::min(m_Glow, kAlphaOpaque));
}

void CGlidingCursor::_Latch(int item) {
    // Has to come first, since it hides the hover image but also clears the selection fields set
    // below.
    _Unlatch();
    m_bSelected = true;
    m_SelectedIndex = item;
    m_SelectedImage.SetPosition(_PlaceOf(item));
    m_SelectedImage.SetAlpha(kAlphaOpaque);
}

void CGlidingCursor::_Follow(int item) {
    m_HoverIndex = item;
    // The old glide is left running, so the highlight still reaches its last item while it fades.
    if (item == kNoItem) return;
    const POINT to = _PlaceOf(item);
    // A highlight that has faded out jumps.
    const POINT from = m_Glow > 0 ? m_HoverImage.GetPositionValue() : to;
    const int steps = m_Glow > 0 ? -m_Style.glideFrames : 0;
    m_GlideX.Set(from.x, to.x, steps);
    m_GlideY.Set(from.y, to.y, steps);
}

CMenuCursor::CMenuCursor() : CGlidingCursor({.glideFrames = 12, .glowRise = 12, .lift = 0}) {}

void CMenuCursor::LoadImages() { _CreateRectangles(kGalleryCellSize); }

void CMenuCursor::Refresh() {
    m_Content.Refresh();
    if (m_HoverImage.IsValid()) LoadImages();
}

CListCursor::CListCursor() : CListCursor(kChoiceColumn) {}

CListCursor::CListCursor(int column)
    : CGlidingCursor({.glideFrames = 15, .glowRise = 32, .lift = 7, .column = column}) {}

void CListCursor::LoadImages() {
    m_HoverImage.Load("obj\\h_004_000.bmp");
    m_SelectedImage.Load("obj\\h_004_001.bmp");
    _HideImagesAtHome();
}

CSlotListCursor::CSlotListCursor() : CListCursor(kSlotColumn) {}

void CSlotListCursor::LoadImages() { _CreateRectangles(kSlotRowSize); }

void CSlotListCursor::Refresh() {
    m_Content.Refresh();
    _FillAlphaPlanes();
}

}  // namespace miravune
