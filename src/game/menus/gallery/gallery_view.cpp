/*
 * Turns the entries that a derived class supplies into grid cells, cursor items and choices.
 * SetTab picks the tab, ShowPage fills the grid and starts the slide, and once that is over
 * UpdateInput lets the cursor report a choice, which goes to OnChosen as a position in the tab.
 * The title fades by its own flag, which Hide turns off.
 */
#include "game/menus/gallery/gallery_view.h"

#include <algorithm>

#include "game/app/game_app.h"
#include "game/menus/common/small_image_name.h"
#include "game/widgets/sprite_pictures.h"

namespace miravune {
namespace {

constexpr int kTitleFadeStep = 10;
constexpr int kPageSize = CGalleryPage::kCellCount;

}  // namespace

CGalleryView::CGalleryView(CGameApp& app, const Layout& layout) : m_App(app) {
    LoadAt(m_Title, layout.title, layout.titlePlace);
    m_Title.SetAlpha(0);
    m_Cursor.LoadImages();

    m_Content.AddOnTop(&m_Title);
    m_Content.AddOnTop(&m_Grid);
    if (layout.percentCaption) {
        m_Progress.Load(*layout.percentCaption);
        m_Content.AddOnTop(&m_Progress);
    }
    m_Content.AddOnTop(&m_Cursor);
}

void CGalleryView::SetTab(int tab) {
    m_Tab = tab;
    if (m_Content.Contains(&m_Progress)) m_Progress.Show(tab, GetPercent(tab));
}

int CGalleryView::GetPageCount() const {
    // Rounds up: 31 entries make 3 pages, 30 make 2, and none still makes 1.
    return std::max(1, (GetEntryCount(m_Tab) + kPageSize - 1) / kPageSize);
}

void CGalleryView::ShowPage(int page) {
    m_Cursor.Reset();
    m_ItemPositions.clear();
    const int end = std::min((page + 1) * kPageSize, GetEntryCount(m_Tab));
    // Position counts table entries, cell counts filled cells. If entry 0 is locked, 1 gives
    // nothing and 2 is open, the cursor's first item lies on cell 1 and stands for position 2.
    for (int position = page * kPageSize, cell = 0; position < end; ++position) {
        const std::optional<Entry> entry = GetEntry(m_Tab, position);
        if (!entry) continue;
        _AddCell(*entry);
        if (!entry->locked) {
            m_Cursor.AddItem(CGalleryPage::GetCellPlace(cell) + CGalleryCell::kThumbnailOffset);
            m_ItemPositions.push_back(position);
        }
        ++cell;
    }
    m_Grid.SwapPages();
}

void CGalleryView::Hide() {
    m_ShowTitle = false;
    m_Cursor.Reset();
    // Nothing was added since the last swap, so the grid just slides out.
    m_Grid.SwapPages();
    m_Content.SetHidden(&m_Progress, true);
}

void CGalleryView::Update() {
    m_Title.SetAlpha(ClampAlpha(m_Title.GetAlpha() + (m_ShowTitle ? kTitleFadeStep : -kTitleFadeStep)));
    UpdateInput();
    m_Content.Update();
}

void CGalleryView::UpdateInput() {
    if (IsSliding()) return;
    m_Cursor.UpdateInput(m_App.m_Mouse.GetPos(), m_App.IsDecidePushed());
    if (!m_Cursor.IsSelected()) return;
    OnChosen(m_Tab, m_ItemPositions[m_Cursor.GetSelectedIndex()]);
    m_Cursor.ClearSelection();
}

void CGalleryView::_AddCell(const Entry& entry) {
    const std::string file = GetSmallImageName(entry.picture, m_App.Config(ConfigItem::StillsForMovies) != 0);
    if (entry.total > 0) {
        m_Grid.AddEntryEx(file, entry.locked, entry.seen, entry.total);
    } else {
        m_Grid.AddEntry(file, entry.locked);
    }
}

}  // namespace miravune
