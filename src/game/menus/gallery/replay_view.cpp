/*
 * Starts a replay of the chosen scene and remembers it, and supplies the entries of two galleries.
 * The constructor reads the rows of the tabs once, and positions from the gallery view index them
 * directly. CPlayView derives locks and percentages from the records of seen scenes, while
 * CAnimeView leaves its entries open and without a count.
 */
#include "game/menus/gallery/replay_view.h"

#include <algorithm>

#include "game/app/game_app.h"
#include "platform/file/find_file.h"

namespace miravune {

CReplayView::CReplayView(CGameApp& app, const Layout& layout, TableReader readTable, Movies movies)
    : CGalleryView(app, layout), m_Movies(movies) {
    for (int tab = 0; tab < kGalleryTabCount; ++tab) m_Entries[tab] = readTable(tab);
}

void CReplayView::OnChosen(int tab, int position) {
    // The fade starts from what the window shows, which is to include the chosen cell's highlight.
    m_App.DrawFrame();

    m_App.m_GameVars.Clear();
    // Set after Clear, so that it outlasts the wiping of the variables.
    m_App.Var(GameVariable::ReplayMode) = 1;
    m_App.m_pSceneManager->RequestCallKeep(SceneId::GameCallKeep);
    m_App.Fade(kMenuFadeFrames);
    if (m_Movies == Movies::Always) m_App.m_bForceMovie = true;
    m_App.Config(ConfigItem::ReplayTab) = tab;
    m_App.Config(ConfigItem::ReplayLabel) = m_Entries[tab][position].label;
}

CPlayView::CPlayView(CGameApp& app)
    : CReplayView(app, {"obj\\e_000_001.bmp", {278, 23}, "obj\\e_005_006.bmp"}, ReadReplayTable,
                  Movies::AsSet) {
    // Needs m_Entries, which the base constructor has filled by now.
    for (int tab = 0; tab < kGalleryTabCount; ++tab) m_Percent[tab] = _ComputePercent(m_Entries[tab]);
}

std::optional<CGalleryView::Entry> CPlayView::GetEntry(int tab, int position) const {
    const CViewEntry& row = m_Entries[tab][position];
    return Entry{.picture = row.thumbnail, .locked = !_IsOpen(row)};
}

bool CPlayView::_IsOpen(const CViewEntry& row) const {
    return m_App.IsUnlocked(ConfigItem::ReplaySeen, row.number);
}

// A row that names both companion files counts twice, and its second half needs them on the disk.
int CPlayView::_ComputePercent(const std::vector<CViewEntry>& rows) const {
    // An open row with its companions on the disk, an open one that lacks those files and a locked
    // plain one give 2 + 1 + 0 of 2 + 2 + 1, so 60 percent.
    int count = 0;
    int total = 0;
    for (const CViewEntry& row : rows) {
        const bool hasCompanions = std::ranges::none_of(row.companions, &std::string::empty);
        total += hasCompanions ? 2 : 1;
        if (_IsOpen(row)) count += hasCompanions && std::ranges::all_of(row.companions, FileExists) ? 2 : 1;
    }
    return Percent(count, total);
}

CAnimeView::CAnimeView(CGameApp& app)
    : CReplayView(app, {"obj\\e_007_000.bmp", {184, 22}, std::nullopt}, ReadAnimationTable, Movies::Always) {}

// OnChosen sets the flag for this gallery, and it would otherwise outlive the view.
CAnimeView::~CAnimeView() { m_App.m_bForceMovie = false; }

std::optional<CGalleryView::Entry> CAnimeView::GetEntry(int tab, int position) const {
    return Entry{.picture = m_Entries[tab][position].thumbnail};
}

}  // namespace miravune
