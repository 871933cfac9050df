#pragma once

#include "game/widgets/game_button.h"
#include "graphics/draw/control_manager.h"
#include "graphics/draw/layer_manager.h"
#include "host/window_handle.h"

namespace miravune {

enum class ConfirmQuestion { BackToTitle, Quit, Overwrite, ButtonsOnly };
enum class ConfirmAnswer { Yes, No };

// A question with a yes and a no button, which opens and closes with a wipe. It does not close by itself:
// its owner waits for IsDone and calls Close. Application thread only.
class CConfirmDialog : public CDrawableWrapper<CLayerManager> {
public:
    explicit CConfirmDialog(CGameApp& app) : m_App(app), m_ButtonListener(app, *this) {}

    // Starts closed and unanswered. False, and empty, when a picture is missing; see AskWithMessageBox.
    bool Create(ConfirmQuestion question);
    void Reset();
    void Open();
    void Close();

    bool IsDone() const { return m_Done; }
    ConfirmAnswer GetAnswer() const { return m_Answer; }
    bool IsAnimating() const { return m_State == State::Opening || m_State == State::Closing; }
    bool IsShown() const { return m_State == State::Opening || m_State == State::Open; }

    void Update() override;
    void Refresh() override;

private:
    enum class State { Closed, Opening, Open, Closing };

    class CConfirmButtonListener final : public CGameButtonListener {
    public:
        CConfirmButtonListener(CGameApp& app, CConfirmDialog& dialog)
            : CGameButtonListener(app), m_Dialog(dialog) {}
        void OnButtonUp(CButton* button) override { m_Dialog.OnButton(button); }

    private:
        CConfirmDialog& m_Dialog;
    };

    void OnButton(const CButton* button);
    void _SetState(State state);
    void _BeginWipe(State state, int progress);
    void _ComposeWipe();

    CGameApp& m_App;
    CControlManager m_Controls;
    CSprite m_Frame;
    CSprite m_Wipe;  // The whole dialog as one picture, while it opens or closes.
    CGameButton m_YesButton;
    CGameButton m_NoButton;
    CConfirmButtonListener m_ButtonListener;
    bool m_Done = false;
    ConfirmAnswer m_Answer = ConfirmAnswer::Yes;
    State m_State = State::Closed;
    int m_Progress = 0;
};

// The same question in the host's message box, which needs no pictures. True for yes.
bool AskWithMessageBox(HWND window, ConfirmQuestion question);

}  // namespace miravune
