#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/menus/gallery/gallery_grid.h"
#include "game/menus/gallery/tab_progress.h"
#include "game/widgets/menu_cursor.h"

namespace miravune {

class CGameApp;

// What the three thumbnail galleries share: a title that fades in, a grid with its cursor, and a panel for
// the tab. A derived class says what the entries of a tab are and what choosing one does. The extras scene
// owns it; application thread only.
class CGalleryView : public CDrawableWrapper<CLayerManager> {
public:
    // Takes effect on the grid with the next ShowPage.
    void SetTab(int tab);
    // Of the current tab; at least 1.
    int GetPageCount() const;
    void ShowPage(int page);

    // Begins to leave: the view may be dropped once it has stopped sliding.
    void Hide();
    bool IsSliding() const { return m_Grid.IsSliding(); }

    void Update() override;

protected:
    struct Layout {
        std::string title;
        POINT titlePlace;
        // Of the panel; a view without one has no panel.
        std::optional<std::string> percentCaption;
    };

    struct Entry {
        std::string picture;  // The full-size one, or a movie entry.
        bool locked = false;
        // Shown for a group of pictures, whose total is above 0.
        int seen = 0;
        int total = 0;
    };

    CGalleryView(CGameApp& app, const Layout& layout);

    virtual int GetEntryCount(int tab) const = 0;
    // An entry that gives nothing counts towards its page, but the cells close up over it.
    virtual std::optional<Entry> GetEntry(int tab, int position) const = 0;
    virtual int GetPercent(int tab) const = 0;
    // The cursor shows the choice until this returns.
    virtual void OnChosen(int tab, int position) = 0;
    // Once a frame; by default the cursor takes it.
    virtual void UpdateInput();

    static int Percent(int count, int total) { return total == 0 ? 0 : count * 100 / total; }

    CGameApp& m_App;

private:
    void _AddCell(const Entry& entry);

    CSprite m_Title;
    CGalleryGrid m_Grid;
    CTabProgress m_Progress;
    CMenuCursor m_Cursor;
    // For each item of the cursor, the position of its entry in the tab.
    std::vector<int> m_ItemPositions;
    bool m_ShowTitle = true;
    int m_Tab = 0;
};

}  // namespace miravune
