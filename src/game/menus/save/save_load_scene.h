#pragma once

#include <array>

#include "game/menus/common/caption_fader.h"
#include "game/menus/common/menu_scene.h"
#include "game/menus/save/save_slots.h"
#include "game/menus/save/slot_panel.h"
#include "game/widgets/confirm_dialog.h"
#include "game/widgets/menu_cursor.h"
#include "graphics/text/ime_text_input.h"

namespace miravune {

// The screen that saves the running game into a slot, or loads one, and takes a comment for each slot. The
// scene factory owns it; application thread only.
class CSaveLoadScene : public CMenuScene {
public:
    enum class State { Choose, ConfirmOverwrite, AfterSave, Comment, LoadStarted, Leaving };

    CSaveLoadScene(CGameApp& app, bool loadMode, bool fromTitle);
    ~CSaveLoadScene() override;

    int Initialize() override;
    int Update() override;
    int Refresh() override;

    void SetMode(bool load);
    void ShowPage(int page);
    void DrawSlots();
    // Each acts on the row that was chosen last, and asks no question.
    void Save();
    void Load();

    State GetState() const { return m_State; }
    int GetPage() const { return m_Page; }

private:
    static constexpr int kRowCount = CSlotPanel::kRowCount;
    static constexpr int kPageCount = CSaveSlots::kCount / kRowCount;

    void _CreateButtons();
    void _CreateCommentBoxes();
    int _SlotOf(int row) const { return m_Page * kRowCount + row; }
    bool _IsModeButtonPressed() const;

    void _ChooseState();
    void _ConfirmOverwrite();
    void _BeginComment();
    void _EndComment();

    void _UpdateChoose();
    void _UpdateConfirm();
    void _UpdateAfterSave();
    void _UpdateComment();
    void _LeaveAfterLoad();

    bool m_bLoadMode;
    const bool m_bFromTitle;
    State m_State = State::Choose;
    int m_Page = 0;
    int m_Row = 0;  // The one being saved, loaded or commented on.
    bool m_bSlotWasUsed = false;
    bool m_bDialogClosing = false;
    bool m_bWasComposing = false;

    CSaveSlots m_Slots;
    CSlotPanel m_Panel;
    CSprite m_Heading;
    CSlotListCursor m_Cursor;
    CCaptionFader m_Captions;
    std::array<CImeTextInput, kRowCount> m_CommentBoxes;
    CConfirmDialog m_Dialog;

    // `m_Controls` owns the buttons.
    CButton* m_pSaveButton = nullptr;
    CButton* m_pLoadButton = nullptr;
    CButton* m_pReturnButton = nullptr;
    std::array<CButton*, kPageCount> m_Tabs{};
    std::array<CButton*, kRowCount> m_CommentButtons{};
};

}  // namespace miravune
