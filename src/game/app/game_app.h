#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/app/scene_id.h"
#include "game/app/store_items.h"
#include "game/records/select_record.h"
#include "game/widgets/overlay_layer.h"
#include "graphics/transition/screen_transition.h"
#include "platform/app/main_loop_base.h"
#include "platform/app/scene_manager.h"
#include "platform/file/save_data.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "platform/time/frame_rate.h"
#include "platform/window/message_listener.h"
#include "sound/device/sound_device.h"
#include "sound/player/fade_sound.h"

namespace miravune {

class CAdvScene;
class CGdiScreen;
class CSelectScene;
enum class ConfirmQuestion;

// The game object: it owns everything that lasts the whole run and drives the frames. Every scene, widget
// and command reaches the rest of the game through it. It lives on the application thread's stack.
class CGameApp : public CMainLoopBase, public IMessageListener {
public:
    // Loads the stores, the records and the gallery tables.
    CGameApp();
    // Saves the stores and the records.
    ~CGameApp() override;

    int MainLoop() override;
    int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;

    // Shows what has been drawn. If the display has changed, every scene rebuilds its surfaces instead.
    bool PresentFrame();
    // Draws the current scene and the transition, and shows them. A scene may call it from its Update.
    void DrawFrame();
    // Cross-fades the window from what it shows now to what is drawn next.
    void Fade(int frames) { m_Transition.Start(TransitionMode::CrossFade, frames); }
    // Blackens what is being drawn, so that a fade that has begun ends on black.
    void ClearToBlack();
    SIZE GetClientSize() const;
    // Whole frames, as scripts count them.
    int MillisecondsToFrames(int32_t milliseconds) const;

    // Decide is the left button or Space; cancel is the right button, Enter or Esc. Where a comment may be
    // typed, Space and Enter belong to the text.
    bool IsDecidePushed() const;
    bool IsDecideDown() const;
    bool IsDecideReleased() const;
    bool IsCancelPushed() const;
    bool IsCancelDown() const;
    bool IsCancelReleased() const;

    void PlayClickSound() { m_Se[kClickPlayer].Play(false, 0); }
    void PlayHoverSound() { m_Se[kHoverPlayer].Play(false, 0); }

    // An item outside its store is a dummy.
    int32_t& Var(GameVariable item) { return m_GameVars.GetValueRef(static_cast<int>(item)); }
    std::string& Var(GameString item) { return m_GameVars.GetString(static_cast<int>(item)); }
    int32_t& Var(GlobalVariable item) { return m_GlobalVars.GetValueRef(static_cast<int>(item)); }
    int32_t& Config(ConfigItem item) { return m_Config.GetValueRef(static_cast<int>(item)); }
    bool IsReplaying() { return Var(GameVariable::ReplayMode) != 0; }

    void SetDefaultConfig();
    // Brings the screen mode and the volumes in line with the configuration store.
    void ApplyConfig();
    // The volume of the voice bank for this voice file, in percent.
    int GetVoiceVolume(std::string_view voiceFile);

    // The story calls these for what it shows; what is in no gallery table is ignored.
    void SetCGViewSeen(const std::string& picture);
    void SetSoundViewSeen(const std::string& music);
    void SetPlayViewSeen(int fileIndex, int label);
    // `flags` is MusicHeard, ReplaySeen or PictureSeen. A number without an item of its own is locked.
    bool IsUnlocked(ConfigItem flags, int number);

    // Each runs frames of its own until the player has answered. With confirmations off the answer is yes.
    bool DoConfirmDialog();   // Back to the title?
    bool DoConfirmDialog2();  // Quit?

    static constexpr size_t kClickPlayer = 3;
    static constexpr size_t kHoverPlayer = 4;
    static constexpr size_t kSparePlayer = 5;

    CSoundDevice m_SoundDevice;
    CKeyboard m_Keyboard;
    CMouse m_Mouse;
    CFrameRateSkip m_FrameRate;
    CScreenTransition m_Transition;

    // The players of the menus; the story has channels of its own.
    std::array<CFadeSound, 3> m_Bgm;
    std::array<CFadeSound, 6> m_Se;
    std::array<CFadeSound, 3> m_Voice;

    COverlayLayer m_Overlay;
    CSaveData m_GameVars;
    CSaveData m_GlobalVars;
    CSaveData m_Config;
    CSelectRecord m_SelectRecord;

    // The choice screen, while it exists.
    CSelectScene* m_pSelectScene = nullptr;
    // Movies play even when the player has asked for stills.
    bool m_bForceMovie = false;

    std::unique_ptr<CAdvScene> m_pAdvScene;
    std::unique_ptr<CSceneManager> m_pSceneManager;
    std::unique_ptr<CGdiScreen> m_pScreen;

private:
    void _CreateAdvScene();
    void _ReadViewTables();
    void _Unlock(ConfigItem flags, int number);
    // Samples the input, and tells whether the frame is to run: the game stands still in the background.
    bool _BeginFrame();
    bool _IsTypingScene() const;
    bool _Confirm(ConfirmQuestion question);

    // The desktop's depth at the last frame, and whether it has changed since the last present.
    int m_DesktopBitCount = 0;
    bool m_bDepthChanged = false;

    // The percentage last given to each player, music first.
    std::array<int, 12> m_LastVolume;

    // The number of the first row with each name, or with each file index and label.
    std::unordered_map<std::string, int> m_CgTable;
    std::unordered_map<std::string, int> m_SoundTable;
    std::unordered_map<uint64_t, int> m_ReplayTable;
};

// The speaker that a voice file's name begins with, 0 to 3, or -1.
int GetVoiceCharacter(std::string_view voiceFile);

}  // namespace miravune
