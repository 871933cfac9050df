#pragma once

#include <array>
#include <string>

#include "game/menus/gallery/gallery_cell.h"
#include "game/menus/gallery/gallery_page.h"

namespace miravune {

// The thumbnails of a gallery. Of its two pages one is visible while the other is filled; then they change
// places in a slide. A gallery view owns it; application thread only.
class CGalleryGrid : public CDrawableWrapper<CLayerManager> {
public:
    CGalleryGrid();

    // Each fills the next cell of the hidden page, if it has one left; the arguments are CGalleryCell's.
    void AddEntry(const std::string& file, bool locked);
    void AddEntryEx(const std::string& file, bool locked, int seen, int total);

    // The visible page slides out, and what has been added, if anything, slides in.
    void SwapPages();
    bool IsSliding() const { return m_Pages[0].IsSliding() || m_Pages[1].IsSliding(); }

private:
    CGalleryCell* _TakeCell();

    CSurface m_Frame;
    GalleryBadge m_Badge;
    std::array<std::array<CGalleryCell, CGalleryPage::kCellCount>, 2> m_Cells;
    std::array<CGalleryPage, 2> m_Pages;
    int m_EntryCount = 0;
    int m_VisiblePage = 0;
};

}  // namespace miravune
