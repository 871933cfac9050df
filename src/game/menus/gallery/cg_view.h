#pragma once

#include "game/menus/gallery/gallery_view.h"
#include "game/records/gallery_tables.h"

namespace miravune {

class CExtraScene;

// The picture gallery. A cell is a group of pictures, and opens a full-screen viewer that steps through those
// of them that the story has shown.
class CCGView : public CGalleryView {
public:
    CCGView(CGameApp& app, CExtraScene& hub);

private:
    int GetEntryCount(int tab) const override { return static_cast<int>(m_Groups[tab].size()); }
    std::optional<Entry> GetEntry(int tab, int position) const override;
    int GetPercent(int tab) const override;
    void OnChosen(int tab, int position) override;
    void UpdateInput() override;

    std::vector<std::string> _GetSeenPictures(const CgGroup& group) const;
    void _ShowInViewer(size_t index, int fadeFrames);
    void _CloseViewer();

    CExtraScene& m_Hub;
    std::array<std::vector<CgGroup>, kGalleryTabCount> m_Groups;
    std::vector<std::string> m_ViewerList;  // Empty while the viewer is closed.
    size_t m_ViewerIndex = 0;
    CSprite m_Viewer;
};

}  // namespace miravune
