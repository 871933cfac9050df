#pragma once

#include "graphics/draw/sprite.h"

namespace miravune {

struct Cell {
    int column = 0;
    int row = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
};

struct Grid {
    int columns = 1;
    int rows = 1;

    friend constexpr bool operator==(Grid, Grid) = default;
};

// A sprite whose picture is a grid of equal cells, of which it shows one. Its size is that of a cell, and
// its source rectangle counts from the corner of the selected cell.
class CCellSprite : public CSprite {
public:
    // A new picture starts as a single cell.
    bool SetSurface(ISurface* surface) override;
    bool Create(int width, int height, int bitCount = 0, bool withDC = false) override;
    bool Load(const std::string& path, int bitCount = 0, bool withDC = false) override;
    // Forgets the grid only: the picture stays and is still drawn. CSprite::Release drops it.
    void Release() override;

    // Selects the first cell. Counts below 1 count as 1.
    void SetGrid(Grid grid);
    Grid GetGrid() const { return m_Grid; }
    // A column or row outside the grid counts as 0.
    void SetCell(Cell cell);
    Cell GetCell() const { return m_Cell; }

    void SetSrcRect(const RECT& rect) override;
    RECT GetSrcRect() const override { return m_CellSrcRect; }
    SIZE GetSizeValue() const override;

    // The same measures for the whole picture.
    RECT GetImageSrcRect() const { return CSprite::GetSrcRect(); }
    SIZE GetImageSizeValue() const { return CSprite::GetSizeValue(); }
    void GetImageSize(int* width, int* height) const;

private:
    bool _StartAsOneCell(bool attached);

    Grid m_Grid;
    Cell m_Cell;
    RECT m_CellSrcRect;
};

}  // namespace miravune
