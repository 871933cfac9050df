/*
 * Composes a gallery cell into one picture: the frame, then the thumbnail, as a mosaic if locked,
 * and otherwise the count of seen pictures if there is one. A new frame or thumbnail rebuilds the
 * whole picture, while position and alpha act on the finished one. The frame is kept as a plain
 * pointer and read at each rebuild, so it must stay alive as long as the cell can be composed.
 */
#include "game/menus/gallery/gallery_cell.h"

namespace miravune {
namespace {

constexpr int kMosaicBlock = 8;
constexpr int kDigitTop = 104;
constexpr POINT kSlashPlace{109, 99};

}  // namespace

void CGalleryCell::SetFrame(ISurface* frame) {
    m_pFrame = frame;
    if (frame) frame->SetColorKeyEnabled(false);
    _Compose();
}

void CGalleryCell::SetThumbnail(const std::string& file, bool locked) { _Show(file, locked, std::nullopt); }

void CGalleryCell::SetThumbnailEx(const std::string& file, bool locked, int seen, int total) {
    _Show(file, locked, Count{seen, total});
}

void CGalleryCell::Redraw() {
    m_Thumbnail.Release();
    m_Count.reset();
    _Compose();
}

bool CGalleryCell::HitTest(POINT point) const {
    // Only the thumbnail counts, not the frame around it, and a locked cell is never hit.
    return !m_bLocked && MakeRect(m_Position + kThumbnailOffset, m_Thumbnail.GetSizeValue()).Contains(point);
}

void CGalleryCell::SetPosition(POINT topLeft) {
    m_Position = topLeft;
    m_Content.SetPosition(topLeft);
}

void CGalleryCell::SetAlpha(int alpha) {
    m_Alpha = alpha;
    m_Content.SetAlpha(alpha);
}

void CGalleryCell::_Show(const std::string& file, bool locked, std::optional<Count> count) {
    m_bLocked = locked;
    m_Count = count;
    m_Thumbnail.Load(file);
    _Compose();
}

void CGalleryCell::_Compose() {
    const SIZE size = m_pFrame ? m_pFrame->GetSizeValue() : SIZE{};
    if (!m_Content.Create(size.cx, size.cy)) return;
    GetSurface()->Blt(m_pFrame, 0, 0, kAlphaOpaque);
    _DrawOverlays(*GetSurface());
    // Both are kept in members so that a rebuilt picture gets the place and alpha set earlier.
    m_Content.SetPosition(m_Position);
    m_Content.SetAlpha(m_Alpha);
}

void CGalleryCell::_DrawOverlays(ISurface& surface) {
    const auto [x, y] = kThumbnailOffset;
    if (m_bLocked) return surface.BltEx(EffectMode::Mosaic, &m_Thumbnail, x, y, kAlphaOpaque, kMosaicBlock);

    surface.Blt(&m_Thumbnail, x, y, kAlphaOpaque);
    // A thumbnail set without a count, or a cell without a badge, ends here.
    if (!m_Count || !m_pBadge) return;
    m_pBadge->digits.Draw(surface, m_Count->seen, {80, 94}, kDigitTop);
    surface.Blt(&m_pBadge->slash, kSlashPlace.x, kSlashPlace.y, kAlphaOpaque);
    m_pBadge->digits.Draw(surface, m_Count->total, {124, 138}, kDigitTop);
}

}  // namespace miravune
