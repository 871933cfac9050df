#pragma once

#include "game/menus/gallery/gallery_view.h"
#include "game/records/gallery_tables.h"

namespace miravune {

// A gallery whose cells play a scene of the story again. The extras scene stays alive meanwhile, so the
// player comes back to the same tab and page.
class CReplayView : public CGalleryView {
protected:
    using TableReader = std::vector<CViewEntry> (*)(int tab);
    // Whether a replay started here plays its movies even for a player who has asked for stills.
    enum class Movies { AsSet, Always };

    CReplayView(CGameApp& app, const Layout& layout, TableReader readTable, Movies movies);

    int GetEntryCount(int tab) const override { return static_cast<int>(m_Entries[tab].size()); }
    void OnChosen(int tab, int position) override;

    std::array<std::vector<CViewEntry>, kGalleryTabCount> m_Entries;

private:
    Movies m_Movies;
};

// The scene-replay gallery: a scene opens when it has been played to its end.
class CPlayView : public CReplayView {
public:
    explicit CPlayView(CGameApp& app);

private:
    std::optional<Entry> GetEntry(int tab, int position) const override;
    int GetPercent(int tab) const override { return m_Percent[tab]; }

    bool _IsOpen(const CViewEntry& row) const;
    int _ComputePercent(const std::vector<CViewEntry>& rows) const;

    std::array<int, kGalleryTabCount> m_Percent{};
};

// The animation gallery: every scene is open, and plays its movies even for a player who has asked for
// stills.
class CAnimeView : public CReplayView {
public:
    explicit CAnimeView(CGameApp& app);
    ~CAnimeView() override;

private:
    std::optional<Entry> GetEntry(int tab, int position) const override;
    int GetPercent(int /*tab*/) const override { return 0; }
};

}  // namespace miravune
