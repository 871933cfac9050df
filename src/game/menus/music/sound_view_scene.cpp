/*
 * Runs a music room: a list of the heard tracks, transport buttons, a volume knob, a clock and a
 * ticker. Input reaches the scene through the callbacks of the buttons, which call Play, Pause,
 * Resume, Stop and Select, while _DragKnob reads the mouse itself. m_Playback is the state they
 * share, and m_Current is the track that Play opens. Update polls the player last and moves on to
 * the next track when one has ended.
 */
#include "game/menus/music/sound_view_scene.h"

#include <algorithm>

#include "game/app/game_app.h"
#include "game/app/screen.h"
#include "game/menus/common/volume_steps.h"
#include "game/story/sound_channels.h"
#include "game/widgets/sprite_pictures.h"

namespace miravune {
namespace {

constexpr int kPanelTop = 496;
constexpr int kHeaderHeight = 72;
// A COLORREF holds red in its low byte: red F2, green 6C, blue 4F.
constexpr COLORREF kListTint = 0x4F6CF2;
constexpr uint8_t kListTintAlpha = 50;

constexpr POINT kListOrigin{24, 104};
constexpr POINT kListPitch{400, 24};
constexpr int kTracksPerColumn = 15;

constexpr POINT kKnobOrigin{540, 536};
constexpr int kKnobPitch = 12;

constexpr int kCaptionY = 462;
constexpr int kFadeOutMilliseconds = 800;

struct ControlLayout {
    ButtonLayout button;
    const char* caption;
    int captionX;
};

// Play and pause share one place, so the two are never present together.
constexpr ControlLayout kPlay{{"obj\\g_002_000.bmp", {416, 528}}, "obj\\g_005_002.bmp", 335};
constexpr ControlLayout kPause{{"obj\\g_002_001.bmp", {416, 528}}, "obj\\g_005_003.bmp", 313};
constexpr ControlLayout kStop{{"obj\\g_002_002.bmp", {360, 528}}, "obj\\g_005_001.bmp", 335};
constexpr ControlLayout kNext{{"obj\\g_002_003.bmp", {472, 528}}, "obj\\g_005_004.bmp", 326};
constexpr ControlLayout kPrevious{{"obj\\g_002_004.bmp", {304, 528}}, "obj\\g_005_000.bmp", 326};
constexpr ControlLayout kReturn{{"obj\\g_002_005.bmp", {744, 528}}, "obj\\e_006_002.bmp", 290};
constexpr ControlLayout kKnob{{"obj\\g_002_006.bmp", kKnobOrigin}, "obj\\g_005_005.bmp", 319};

// The division rounds down, so a volume between two steps shows at the lower one.
POINT KnobPosition(int percent) { return kKnobOrigin + POINT{percent / kVolumeStep * kKnobPitch, 0}; }

// A state set by code must allow for the cursor, or a button under it would lose its highlight.
void ShowSwitched(CButton& button, bool on) {
    using enum ButtonState;
    const bool hovered = button.HitTestCursor();
    button.SetStateSilently(on ? (hovered ? PressedHover : Pressed) : (hovered ? Hover : Normal));
}

}  // namespace

CSoundViewScene::CSoundViewScene(CGameApp& app) : CMenuScene(app), m_Player(app.m_Bgm[0]) {}

CSoundViewScene::~CSoundViewScene() {
    m_Player.FadeOutStop(kFadeOutMilliseconds);
    // The overlay belongs to the application and outlives the scene, so the clip set in
    // _SetupOverlay is undone.
    m_App.m_Overlay.SetClipRect(kScreenRect);
}

int CSoundViewScene::Initialize() {
    _SetupOverlay();
    m_BottomFill.SetRect({0, kPanelTop, kScreenRect.right, kScreenRect.bottom});
    m_Layer.AddOnTop(&m_BottomFill);
    // Under the panel, so that the name is cut off at the edges of the panel's opening.
    m_Layer.AddOnTop(&m_Ticker);
    // The ticker shows where the panel is black.
    if (AddPicture(m_Panel, "obj\\g_001_000.bmp", {0, kPanelTop})) {
        m_Panel.GetSurface()->SetColorKey(0);
        m_Panel.GetSurface()->SetColorKeyEnabled(true);
    }
    AddPicture(m_Label, "obj\\g_004_011.bmp", {20, 548});
    m_Layer.AddOnTop(&m_PlayTime);
    AddPicture(m_Title, "obj\\g_000_000.bmp", {278, 23});
    m_Layer.AddOnTop(&m_Captions);
    // Before _ReadScript and SetVolume, as the calls below use the return button and the knob it
    // creates.
    _CreateControls();

    _ReadScript();
    Select(0);
    if (m_Tracks.empty()) {
        m_Controls.DisableAll();
        m_Controls.Enable(m_pReturn);
    }
    SetVolume(m_App.Config(ConfigItem::MusicVolume));
    return 0;
}

void CSoundViewScene::_SetupOverlay() {
    COverlayLayer& overlay = m_App.m_Overlay;
    if (overlay.Load(kHalfBrightness)) {
        // Keeps the darkening off the control panel.
        overlay.SetClipRect({0, 0, kScreenRect.right, kPanelTop});
        _DarkenBackground();
    }
    m_Layer.AddOnTop(&overlay);
}

void CSoundViewScene::_DarkenBackground() { m_App.m_Overlay.Tint(kListTint, kListTintAlpha, kHeaderHeight); }

void CSoundViewScene::_CreateControls() {
    const auto captioned = [this](const ControlLayout& layout, CButton& button) {
        m_Captions.Add(button, layout.caption, {layout.captionX, kCaptionY});
        return &button;
    };
    const auto push = [&](const ControlLayout& layout, ButtonRole role) {
        role.grouped = true;
        return captioned(layout, m_Controls.Make(layout.button, role));
    };

    m_pPlay = push(kPlay, {.sounds = ButtonSounds::None, .onRelease = [this] { Play(); }});
    // The button works as a switch: pressing it in pauses, letting it out resumes.
    const ButtonRole pause{
        .sounds = ButtonSounds::None, .onPress = [this] { Pause(); }, .onRelease = [this] { Resume(); }};
    m_pPause = captioned(kPause, m_Controls.Make<CGameButton3>(kPause.button, pause));
    m_pStop = push(kStop, {.sounds = ButtonSounds::None, .onRelease = [this] { Stop(); }});
    push(kNext, _SkipRole(&CSoundViewScene::SelectNext));
    push(kPrevious, _SkipRole(&CSoundViewScene::SelectPrevious));
    m_pReturn = push(kReturn, {.sounds = ButtonSounds::Click, .onRelease = [this] { Return(); }});
    m_pKnob =
        captioned(kKnob, m_Controls.Make<CGameButton2>(kKnob.button, {.sounds = ButtonSounds::None}, {1, 3}));

    // The look that Stop would leave, since nothing plays yet.
    m_Controls.SetPresent(m_pPause, false);
    SetAvailable(*m_pStop, false);
}

// Nothing clicks over the music.
ButtonRole CSoundViewScene::_SkipRole(void (CSoundViewScene::*select)()) {
    const auto click = [this] {
        if (m_Playback == Playback::Stopped) m_App.PlayClickSound();
    };
    // A paused track counts as under way too, so skipping from it starts the new one playing.
    const auto skip = [this, select] {
        (this->*select)();
        if (m_Playback != Playback::Stopped) Play();
    };
    return {.sounds = ButtonSounds::None, .onPress = click, .onRelease = skip};
}

void CSoundViewScene::_ReadScript() {
    int cell = 0;
    for (const MusicRow& row : ReadMusicTable()) {
        // A track not yet heard keeps its cell empty.
        const POINT position = kListOrigin + POINT{cell / kTracksPerColumn * kListPitch.x,
                                                   cell % kTracksPerColumn * kListPitch.y};
        ++cell;
        if (!m_App.IsUnlocked(ConfigItem::MusicHeard, row.number)) continue;
        // The index among the heard tracks, taken before this one is added; it differs from the
        // cell once a track has been left out.
        const auto click = [this, track = m_Tracks.size()] { OnListClick(track); };
        m_Tracks.push_back(
            {row, &m_Controls.Make<CGameButton2>({row.labelPicture, position},
                                                 {.sounds = ButtonSounds::None, .onPress = click})});
    }
}

void CSoundViewScene::OnListClick(size_t track) {
    // Play opens the current track, so the choice has to be made first.
    Select(track);
    if (m_Playback == Playback::Stopped) {
        m_App.PlayClickSound();
    } else {
        Play();
    }
}

int CSoundViewScene::Update() {
    if (m_App.IsCancelPushed()) {
        Return();
        return 0;
    }
    _DragKnob();
    // Ahead of _UpdatePlayback, which must see whether the stop button is down in this frame.
    m_Controls.Update();
    m_Layer.Update();
    _UpdatePlayback();
    return 0;
}

int CSoundViewScene::Refresh() {
    CMenuScene::Refresh();
    _DarkenBackground();
    return Invalidate();
}

void CSoundViewScene::_DragKnob() {
    // Also while its button is disabled, so that the volume can be set with no track listed.
    const bool held = m_App.IsDecideDown();
    const SIZE size = m_pKnob->GetSizeValue();
    for (int percent = 0; held && percent <= kFullVolume; percent += kVolumeStep) {
        // Takes the lowest step whose rectangle holds the mouse. With a knob 24 wide, steps 0 and
        // 1 reach from 534 and 546, so x 550 gives step 0 and x 560 step 1.
        if (MakeRect(KnobPosition(percent) - POINT{size.cx / 4, 0}, size).Contains(m_App.m_Mouse.GetPos())) {
            SetVolume(percent);
            break;
        }
    }
    if (held && m_pKnob->HitTestCursor()) {
        m_pKnob->SetStateSilently(ButtonState::Pressed);
    } else if (m_pKnob->IsPressed()) {
        m_pKnob->SetStateSilently(ButtonState::Normal);
    }
}

void CSoundViewScene::_UpdatePlayback() {
    // While paused neither branch touches the clock, so it keeps its time.
    if (m_Playback == Playback::Stopped) m_PlayTime.SetSeconds(0);
    if (m_Playback != Playback::Playing) return;
    m_PlayTime.SetSeconds(m_Player.GetPosition() / 1000);
    // Playing on would reset a pressed stop button, and its release, which unlocks the others, would never
    // come.
    if (m_Player.IsPlaying() || m_pStop->IsPressed()) return;
    SelectNext();
    Play();
}

void CSoundViewScene::Play() {
    // Stopping first means that a file which fails to open leaves the scene stopped, with the play
    // button back.
    Stop();
    if (m_Tracks.empty()) return;
    const MusicRow& track = m_Tracks[m_Current].row;
    if (!m_Player.Open(track.file)) return;
    m_Player.SetVolumeScale(PercentToScale(m_App.Config(ConfigItem::MusicVolume)));
    m_Player.Play(/*loop=*/false);
    m_Playback = Playback::Playing;

    _ShowInPlaceOf(*m_pPause, *m_pPlay);
    SetAvailable(*m_pStop, true);
    // SetText stops the ticker, so Start has to follow it.
    m_Ticker.SetText(track.tickerPicture);
    m_Ticker.Start();
}

void CSoundViewScene::Pause() {
    if (m_Playback != Playback::Playing) return;
    m_Player.Pause();
    m_Playback = Playback::Paused;
    ShowSwitched(*m_pPause, true);
}

void CSoundViewScene::Resume() {
    if (m_Playback != Playback::Paused) return;
    m_Player.Replay();
    m_Playback = Playback::Playing;
    ShowSwitched(*m_pPause, false);
}

void CSoundViewScene::Stop() {
    m_Ticker.Stop();
    if (m_Playback == Playback::Stopped) return;
    m_Player.Stop();
    m_Playback = Playback::Stopped;
    _ShowInPlaceOf(*m_pPlay, *m_pPause);
    SetAvailable(*m_pStop, false);
}

void CSoundViewScene::_ShowInPlaceOf(CButton& shown, CButton& hidden) {
    m_Controls.SetPresent(&hidden, false);
    m_Controls.SetPresent(&shown, true);
    // The two share a place, so the cursor that clicked the one may already be on the other, which
    // then shows as hovered.
    ShowSwitched(shown, false);
}

void CSoundViewScene::Select(size_t track) {
    // An index past the end, as with an empty list, keeps the old choice.
    if (track < m_Tracks.size()) m_Current = track;
    for (const CSoundViewEntry& each : m_Tracks) ShowChosen(*each.button, &each == &m_Tracks[m_Current]);
}

void CSoundViewScene::SetVolume(int percent) {
    percent = std::clamp(percent, 0, kFullVolume);
    m_pKnob->SetPosition(KnobPosition(percent));
    // Stored in the config, from which Play reads it for the next track.
    m_App.Config(ConfigItem::MusicVolume) = percent;
    m_App.ApplyConfig();
}

}  // namespace miravune
