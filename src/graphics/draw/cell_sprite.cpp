/*
 * Shows one cell of a picture by turning a source rectangle counted from the cell's corner into
 * one counted from the picture's. Attaching a picture drops the old grid first and, on success,
 * starts a grid of one cell. SetGrid leads through SetCell to SetSrcRect, which does the
 * conversion.
 */
#include "graphics/draw/cell_sprite.h"

namespace miravune {

bool CCellSprite::SetSurface(ISurface* surface) {
    CCellSprite::Release();
    return _StartAsOneCell(CSprite::SetSurface(surface));
}

bool CCellSprite::Create(int width, int height, int bitCount, bool withDC) {
    CCellSprite::Release();
    return _StartAsOneCell(CSprite::Create(width, height, bitCount, withDC));
}

bool CCellSprite::Load(const std::string& path, int bitCount, bool withDC) {
    CCellSprite::Release();
    return _StartAsOneCell(CSprite::Load(path, bitCount, withDC));
}

void CCellSprite::Release() {
    Invalidate();
    // This gives 1 by 1, not 0 by 0, since sizes and corners are divided by these counts.
    m_Grid = {};
    m_Cell = {};
    m_CellSrcRect = {};
}

void CCellSprite::SetGrid(Grid grid) {
    m_Grid = {std::max(grid.columns, 1), std::max(grid.rows, 1)};
    m_CellSrcRect = MakeRect(GetSizeValue());
    SetCell({0, 0});
    SetPosition(GetPositionValue());
}

void CCellSprite::SetCell(Cell cell) {
    const auto inRange = [](int index, int count) { return index >= 0 && index < count ? index : 0; };
    m_Cell = {inRange(cell.column, m_Grid.columns), inRange(cell.row, m_Grid.rows)};
    SetSrcRect(m_CellSrcRect);
    Invalidate();
}

void CCellSprite::SetSrcRect(const RECT& rect) {
    m_CellSrcRect = rect;
    const SIZE image = GetImageSizeValue();
    // Multiplying before dividing spreads a remainder over the cells: 10 pixels in 4 columns give
    // corners 0, 2, 5 and 7. The product is 64-bit so that it cannot overflow.
    const POINT corner{static_cast<int32_t>(int64_t{m_Cell.column} * image.cx / m_Grid.columns),
                       static_cast<int32_t>(int64_t{m_Cell.row} * image.cy / m_Grid.rows)};
    CSprite::SetSrcRect(Offset(rect, corner));
}

SIZE CCellSprite::GetSizeValue() const {
    const SIZE image = GetImageSizeValue();
    return {image.cx / m_Grid.columns, image.cy / m_Grid.rows};
}

void CCellSprite::GetImageSize(int* width, int* height) const {
    const SIZE size = GetImageSizeValue();
    *width = size.cx;
    *height = size.cy;
}

bool CCellSprite::_StartAsOneCell(bool attached) {
    if (attached) SetGrid({1, 1});
    return attached;
}

}  // namespace miravune
