/*
 * Fills the hidden one of two pages while the other is on view, then swaps them. The first entry
 * after a swap wipes the hidden page and hands it the surfaces of its cells; later entries draw
 * into those surfaces. SwapPages makes the page copy them, so entries must be added before it.
 */
#include "game/menus/gallery/gallery_grid.h"

namespace miravune {

CGalleryGrid::CGalleryGrid() {
    m_Frame.Load("obj\\e_001_000.bmp");
    m_Badge.digits.Load("obj\\e_002_", 0);
    m_Badge.slash.Load("obj\\e_002_010.bmp");

    // The cells stay invisible. They lie below the pages so that a refresh has rebuilt them by the time the
    // pages copy them.
    for (auto& cells : m_Cells) {
        for (CGalleryCell& cell : cells) {
            cell.SetFrame(&m_Frame);
            cell.SetBadge(&m_Badge);
            m_Content.AddOnTop(&cell);
        }
    }
    for (CGalleryPage& page : m_Pages) m_Content.AddOnTop(&page);
}

void CGalleryGrid::AddEntry(const std::string& file, bool locked) {
    if (CGalleryCell* cell = _TakeCell()) cell->SetThumbnail(file, locked);
}

void CGalleryGrid::AddEntryEx(const std::string& file, bool locked, int seen, int total) {
    if (CGalleryCell* cell = _TakeCell()) cell->SetThumbnailEx(file, locked, seen, total);
}

void CGalleryGrid::SwapPages() {
    m_Pages[m_VisiblePage].SlideOut();
    // Without new entries the index stays, so the next batch again goes to the other page.
    if (m_EntryCount == 0) return;
    m_EntryCount = 0;
    m_VisiblePage = 1 - m_VisiblePage;
    m_Pages[m_VisiblePage].SlideIn();
}

CGalleryCell* CGalleryGrid::_TakeCell() {
    CGalleryPage& page = m_Pages[1 - m_VisiblePage];
    auto& cells = m_Cells[1 - m_VisiblePage];
    if (m_EntryCount == 0) {
        page.Clear();
        for (int index = 0; index < std::ssize(cells); ++index) {
            cells[index].Redraw();
            page.SetThumbnail(index, cells[index].GetSurface());
        }
    }
    // A sixteenth entry finds no cell and is dropped.
    return m_EntryCount < std::ssize(cells) ? &cells[m_EntryCount++] : nullptr;
}

}  // namespace miravune
