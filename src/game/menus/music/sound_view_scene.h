#pragma once

#include <vector>

#include "game/menus/common/caption_fader.h"
#include "game/menus/common/menu_scene.h"
#include "game/menus/music/now_playing_ticker.h"
#include "game/menus/music/play_time_view.h"
#include "game/records/gallery_tables.h"
#include "graphics/draw/color_box.h"

namespace miravune {

class CFadeSound;

// The music gallery: lists the tracks that the player has heard and plays them, one after the other, on the
// game's first music player.
class CSoundViewScene final : public CMenuScene {
public:
    explicit CSoundViewScene(CGameApp& app);
    // The music fades out.
    ~CSoundViewScene() override;

    int Initialize() override;
    int Update() override;
    int Refresh() override;

    // Always from the start of the selected track.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    // These three count only the listed tracks, and leave what plays alone.
    void Select(size_t track);
    void SelectNext() { Select(m_Current + 1 < m_Tracks.size() ? m_Current + 1 : 0); }
    void SelectPrevious() { Select((m_Current > 0 ? m_Current : m_Tracks.size()) - 1); }
    // Selects the track, and changes to it if music is playing.
    void OnListClick(size_t track);
    // Changes the music volume of the whole game.
    void SetVolume(int percent);

private:
    enum class Playback { Stopped, Playing, Paused };

    struct CSoundViewEntry {
        MusicRow row;
        CButton* button;
    };

    void _SetupOverlay();
    void _DarkenBackground();
    void _CreateControls();
    void _ReadScript();
    ButtonRole _SkipRole(void (CSoundViewScene::*select)());
    void _ShowInPlaceOf(CButton& shown, CButton& hidden);
    void _DragKnob();
    void _UpdatePlayback();

    CFadeSound& m_Player;
    CColorBox m_BottomFill;
    CSprite m_Title;
    CSprite m_Panel;
    CSprite m_Label;
    CPlayTimeView m_PlayTime;
    CNowPlayingTicker m_Ticker;
    CCaptionFader m_Captions{m_Controls};

    // Owned by `m_Controls`.
    CButton* m_pPlay = nullptr;
    CButton* m_pPause = nullptr;
    CButton* m_pStop = nullptr;
    CButton* m_pReturn = nullptr;
    CButton* m_pKnob = nullptr;

    std::vector<CSoundViewEntry> m_Tracks;
    size_t m_Current = 0;
    Playback m_Playback = Playback::Stopped;
};

}  // namespace miravune
