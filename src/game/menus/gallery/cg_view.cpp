/*
 * Lists groups of pictures from per-tab tables and shows the seen ones full screen. Whether the
 * viewer is open is told by m_ViewerList: OnChosen fills it, _CloseViewer clears it, and
 * UpdateInput goes by it. While it is open, the gallery content is hidden and the hub's buttons
 * are off, so a change to what opening does needs its counterpart in closing.
 */
#include "game/menus/gallery/cg_view.h"

#include "game/app/game_app.h"
#include "game/menus/gallery/extra_scene.h"
#include "game/widgets/picture_names.h"

namespace miravune {
namespace {

constexpr int kNextPictureFadeFrames = 10;

// The viewer plays no movies.
std::string StillOf(const std::string& picture) {
    const std::optional<MovieRequest> movie = MovieRequest::Parse(picture);
    return movie ? WithoutHighFolder(movie->still) : picture;
}

}  // namespace

CCGView::CCGView(CGameApp& app, CExtraScene& hub)
    : CGalleryView(app, {"obj\\e_000_000.bmp", {278, 23}, "obj\\e_005_005.bmp"}), m_Hub(hub) {
    for (int tab = 0; tab < kGalleryTabCount; ++tab) m_Groups[tab] = ReadCgTable(tab);
}

std::optional<CGalleryView::Entry> CCGView::GetEntry(int tab, int position) const {
    const CgGroup& group = m_Groups[tab][position];
    // An empty group leaves its cell without an entry, while an unseen one shows its first picture
    // as locked.
    if (group.empty()) return std::nullopt;
    const std::vector<std::string> seen = _GetSeenPictures(group);
    if (seen.empty()) return Entry{.picture = group.front().name, .locked = true};
    return Entry{.picture = seen.front(),
                 .seen = static_cast<int>(seen.size()),
                 .total = static_cast<int>(group.size())};
}

int CCGView::GetPercent(int tab) const {
    // Counts pictures, not groups: 2 of 4 seen in one group and 1 of 6 in another make 3 of 10.
    int seen = 0;
    int total = 0;
    for (const CgGroup& group : m_Groups[tab]) {
        seen += static_cast<int>(_GetSeenPictures(group).size());
        total += static_cast<int>(group.size());
    }
    return Percent(seen, total);
}

void CCGView::OnChosen(int tab, int position) {
    m_ViewerList = _GetSeenPictures(m_Groups[tab][position]);
    // A group with nothing seen must stop here, as _ShowInViewer would index an empty list.
    if (m_ViewerList.empty()) return;
    m_Hub.DisableButtons();
    m_Content.SetHiddenAll(true);
    m_Content.AddOnTop(&m_Viewer);
    _ShowInViewer(0, kMenuFadeFrames);
}

void CCGView::UpdateInput() {
    if (m_ViewerList.empty()) {
        CGalleryView::UpdateInput();
    } else if (m_App.IsCancelPushed()) {
        _CloseViewer();
    } else if (m_App.IsDecidePushed()) {
        // Wraps round: with three pictures, index 2 is followed by (2 + 1) % 3 = 0.
        _ShowInViewer((m_ViewerIndex + 1) % m_ViewerList.size(), kNextPictureFadeFrames);
    }
}

std::vector<std::string> CCGView::_GetSeenPictures(const CgGroup& group) const {
    std::vector<std::string> seen;
    for (const CIdName& picture : group) {
        if (m_App.IsUnlocked(ConfigItem::PictureSeen, picture.number)) seen.push_back(picture.name);
    }
    return seen;
}

void CCGView::_ShowInViewer(size_t index, int fadeFrames) {
    m_ViewerIndex = index;
    m_Viewer.Load(StillOf(m_ViewerList[index]));
    m_App.Fade(fadeFrames);
}

void CCGView::_CloseViewer() {
    m_ViewerList.clear();
    m_Content.Remove(&m_Viewer);
    m_Viewer.Release();
    m_Content.SetHiddenAll(false);
    m_Hub.EnableButtons();
    m_App.Fade(kMenuFadeFrames);
}

}  // namespace miravune
