/*
 * Runs the save and load screen as a state machine that Update steps once per call, before it
 * updates the sprite layer. A chosen row leads straight to Save or Load, or first through the
 * overwrite question. A save goes on to AfterSave, and from there to the comment box if the slot
 * was empty; a load goes through LoadStarted to Leaving, which changes the scene. The handlers
 * share m_Page and m_Row, which together name the slot, so both must be set before a save, load or
 * comment begins. The controls are disabled during the dialog, a comment or a load, and
 * _ChooseState enables them again.
 */
#include "game/menus/save/save_load_scene.h"

#include <algorithm>
#include <utility>

#include "game/app/game_app.h"
#include "game/menus/save/slide_button.h"
#include "game/story/adv_scene.h"
#include "game/story/sound_channels.h"
#include "game/widgets/picture_names.h"
#include "game/widgets/sprite_pictures.h"
#include "host/code_page.h"
#include "host/system/clock.h"
#include "host/window/message_box.h"

namespace miravune {
namespace {

constexpr POINT kHeadingPosition{292, 32};
constexpr POINT kCaptionPosition{729, 390};

// Those of the first row.
constexpr POINT kRowPosition{96, 79};
constexpr POINT kCommentButtonPosition{590, 126};
constexpr POINT kCommentPosition{265, 161};

constexpr POINT kFirstTabPosition{696, 67};
constexpr int kTabPitch = 34;
// The pages lie on each other like sheets, and a tab shows from the edge of its own.
constexpr int kFirstSheetEdge = 711;
constexpr int kSheetPitch = 2;

constexpr int kCommentFontHeight = 16;
constexpr int kCommentColumns = 36;
constexpr COLORREF kCaretColor = RGB(255, 255, 255);
constexpr COLORREF kCompositionBoxColor = RGB(64, 80, 160);

constexpr int kModeFadeFrames = 15;
constexpr int kOverwritePauseMilliseconds = 100;
constexpr int kSoundFadeMilliseconds = 200;

// Moves a position given for the first row down by whole rows; row 0 leaves it unchanged.
POINT InRow(POINT inFirstRow, int row) { return inFirstRow + POINT{0, row * CSlotPanel::kRowPitch}; }

// The file and the reason are on standard error.
void TellOfTrouble(HWND window, SaveResult result) {
    if (result == SaveResult::Saved) return;
    const std::string_view text = result == SaveResult::Failed
                                      ? "セーブできませんでした。\nCould not save. The slot is unchanged."
                                      : "セーブしましたが、一部を書き込めませんでした。\n"
                                        "Saved, but not everything could be written.";
    host::ShowMessageBox(window, host::ToCodePage(text), host::ToCodePage("エラー"), host::MessageButtons::Ok,
                         host::MessageIcon::Error);
}

}  // namespace

// The mode is only stored here; Initialize applies it through SetMode once the buttons exist.
// `m_Controls` belongs to the base class, so it is already built when m_Captions takes it.
CSaveLoadScene::CSaveLoadScene(CGameApp& app, bool loadMode, bool fromTitle)
    : CMenuScene(app),
      m_bLoadMode(loadMode),
      m_bFromTitle(fromTitle),
      m_Slots(app),
      m_Captions(m_Controls),
      m_Dialog(app) {}

// Gives a file to slots whose path is still free; existing files, readable or not, are left alone.
CSaveLoadScene::~CSaveLoadScene() { m_Slots.WriteMissingFiles(); }

// The panel, buttons and comment boxes have to exist before SetMode, which draws the page and
// touches them all. The dialog joins the layer last, above the rest.
int CSaveLoadScene::Initialize() {
    AddDimmedBackground(m_bFromTitle);
    m_Panel.Load();
    m_Cursor.LoadImages();
    m_Layer.AddOnTop(&m_Panel);
    m_Layer.AddOnTop(&m_Heading);
    m_Layer.AddOnTop(&m_Cursor);
    _CreateButtons();
    _CreateCommentBoxes();
    m_Layer.AddOnTop(&m_Dialog);

    // Opens at the page of the last saved slot. The stored number may be out of range: -1 becomes
    // slot 0, and 25 becomes slot 19.
    m_Page = std::clamp(m_App.Config(ConfigItem::LastSavedSlot), 0, CSaveSlots::kCount - 1) / kRowCount;
    SetMode(m_bLoadMode);
    return 0;
}

void CSaveLoadScene::_CreateButtons() {
    const auto makeModeButton = [this](const ButtonLayout& layout, const char* caption,
                                       std::function<void()> act) {
        // These buttons act on release, unlike the tabs and comment buttons, which act on press.
        // _UpdateChoose has to bridge the gap between the two.
        CButton& button = m_Controls.Make(
            layout, {.grouped = true, .sounds = ButtonSounds::Click, .onRelease = std::move(act)});
        m_Captions.Add(button, caption, kCaptionPosition);
        return &button;
    };
    m_pSaveButton =
        makeModeButton({"obj\\d_003_006.bmp", {738, 434}}, "obj\\d_011_000.bmp", [this] { SetMode(false); });
    m_pLoadButton =
        makeModeButton({"obj\\d_003_007.bmp", {738, 480}}, "obj\\d_011_001.bmp", [this] { SetMode(true); });
    m_pReturnButton =
        makeModeButton({"obj\\d_003_008.bmp", {738, 545}}, "obj\\d_011_002.bmp", [this] { Return(); });
    // Opened from the title, the screen has no buttons to switch modes, so it stays in the mode it
    // was built with.
    m_Controls.SetPresent(m_pSaveButton, !m_bFromTitle);
    m_Controls.SetPresent(m_pLoadButton, !m_bFromTitle);

    for (int page = 0; page < kPageCount; ++page) {
        m_Tabs[page] = &m_Controls.Make<CSlideButton>(
            {NumberedPicture("obj\\d_003_", page + 1), kFirstTabPosition + POINT{0, page * kTabPitch}},
            {.sounds = ButtonSounds::None, .onPress = [this, page] { ShowPage(page); }});
    }
    for (int row = 0; row < kRowCount; ++row) {
        // The row is set first because _BeginComment takes its box and button from m_Row.
        const auto comment = [this, row] {
            m_Row = row;
            _BeginComment();
        };
        m_CommentButtons[row] =
            &m_Controls.Make<CGameButton2>({"obj\\d_003_000.bmp", InRow(kCommentButtonPosition, row)},
                                           {.sounds = ButtonSounds::None, .onPress = comment});
    }
    m_Layer.AddOnTop(&m_Captions);
}

void CSaveLoadScene::_CreateCommentBoxes() {
    for (int row = 0; row < kRowCount; ++row) {
        CImeTextInput& box = m_CommentBoxes[row];
        box.GetTextFont()->SetSize(kCommentFontHeight, 0);
        box.GetCompositionFont()->SetSize(kCommentFontHeight, 0);
        box.GetTextObject()->SetCharsPerLine(kCommentColumns);
        box.SetCaretColor(kCaretColor);
        box.SetCompositionBoxColor(kCompositionBoxColor);
        box.SetPosition(InRow(kCommentPosition, row));
        m_Layer.AddOnTop(&box);
    }
}

// The mode is stored before ShowPage runs, because which rows can be chosen depends on it. The
// page stays the same.
void CSaveLoadScene::SetMode(bool load) {
    m_bLoadMode = load;
    LoadAt(m_Heading, load ? "obj\\d_001_001.bmp" : "obj\\d_001_000.bmp", kHeadingPosition);
    // Only the button for the other mode can be used: in load mode that is the save button.
    SetAvailable(*m_pSaveButton, !m_bFromTitle && load);
    SetAvailable(*m_pLoadButton, !m_bFromTitle && !load);
    ShowPage(m_Page);
    m_App.Fade(kModeFadeFrames);
}

void CSaveLoadScene::ShowPage(int page) {
    m_Page = page;
    const SIZE client = m_App.GetClientSize();
    for (int tab = 0; tab < kPageCount; ++tab) {
        m_Tabs[tab]->BeginState(tab == page ? ButtonState::Pressed : ButtonState::Normal);
        // The tab of the shown page is clipped at 0 and so is seen whole. The others lose what
        // lies left of their sheet's edge: tab 1 is cut at 711 + 1 * 2 = 713.
        m_Tabs[tab]->SetClipRect(
            {tab == page ? 0 : kFirstSheetEdge + tab * kSheetPitch, 0, client.cx, client.cy});
    }
    DrawSlots();
    m_Cursor.Reset();
    // A row that cannot be chosen still gets an item, out of reach, so that the cursor's index
    // stays equal to the row. Saving accepts any row, loading only used ones.
    for (int row = 0; row < kRowCount; ++row) {
        m_Cursor.AddItem(!m_bLoadMode || m_Slots.IsUsed(_SlotOf(row)) ? InRow(kRowPosition, row)
                                                                      : CGlidingCursor::kOutOfReach);
    }
}

void CSaveLoadScene::DrawSlots() {
    m_Panel.DrawPage(m_Slots, m_Page, m_App.Config(ConfigItem::LastSavedSlot));
    for (int row = 0; row < kRowCount; ++row) {
        // A display change must not undo what is being typed.
        if (m_CommentBoxes[row].IsActive()) continue;
        const int slot = _SlotOf(row);
        const bool used = m_Slots.IsUsed(slot);
        // An unused slot shows an empty comment and offers no comment button.
        m_CommentBoxes[row].SetText(used ? ItemOf(m_Slots[slot], GameString::SaveComment) : "");
        SetAvailable(*m_CommentButtons[row], used);
    }
}

int CSaveLoadScene::Refresh() {
    CMenuScene::Refresh();
    DrawSlots();
    return 0;
}

int CSaveLoadScene::Update() {
    switch (m_State) {
        case State::Choose: _UpdateChoose(); break;
        case State::ConfirmOverwrite: _UpdateConfirm(); break;
        case State::AfterSave: _UpdateAfterSave(); break;
        case State::Comment: _UpdateComment(); break;
        case State::LoadStarted: m_State = State::Leaving; break;
        case State::Leaving: _LeaveAfterLoad(); break;
    }
    m_Layer.Update();
    return 0;
}

// The way back to choosing after a question, save or comment. Without the reset, _UpdateChoose
// would find the old row still selected and act on it again.
void CSaveLoadScene::_ChooseState() {
    m_State = State::Choose;
    m_Controls.EnableAll();
    m_Cursor.ResetSelection(m_App.m_Mouse.GetPos());
}

bool CSaveLoadScene::_IsModeButtonPressed() const {
    return m_pSaveButton->IsPressed() || m_pLoadButton->IsPressed() || m_pReturnButton->IsPressed();
}

// While a transition runs, cancel and clicks are ignored, but the cursor and controls still follow
// the mouse.
void CSaveLoadScene::_UpdateChoose() {
    const bool fading = m_App.m_Transition.IsActive();
    if (!fading && m_App.IsCancelPushed()) return Return();

    // A pressed mode button acts a few frames later: until then a click would save where it was meant to
    // load.
    const bool click = !fading && m_App.IsDecidePushed() && !_IsModeButtonPressed();
    const POINT mouse = m_App.m_Mouse.GetPos();
    m_Cursor.UpdateInput(mouse, click);
    m_Controls.Update(mouse, click);
    // A button handler run by the update above may have changed the state, as a comment button
    // does; the row under the same click must then not be acted on.
    if (m_State != State::Choose || !m_Cursor.IsSelected()) return;
    // The click was for a button that overlaps the row.
    if (m_Controls.IsCursorOverAny()) return m_Cursor.ResetSelection(mouse);

    m_Row = m_Cursor.GetSelectedIndex();
    if (m_bLoadMode) {
        Load();
    } else {
        _ConfirmOverwrite();
    }
}

// Saves at once if confirmations are off or the slot has nothing to lose; an unreadable file
// counts as something to lose. If the dialog cannot be created, a message box asks instead, and
// its answer is acted on at once.
void CSaveLoadScene::_ConfirmOverwrite() {
    if (m_App.Config(ConfigItem::Confirmations) == 0 || !m_Slots.HasSomethingToLose(_SlotOf(m_Row))) {
        Save();
    } else if (m_Dialog.Create(ConfirmQuestion::Overwrite)) {
        m_State = State::ConfirmOverwrite;
        m_bDialogClosing = false;
        m_Dialog.Open();
        m_Controls.DisableAll();
    } else if (AskWithMessageBox(m_App.GetHWnd(), ConfirmQuestion::Overwrite)) {
        Save();
    } else {
        _ChooseState();
    }
}

void CSaveLoadScene::_UpdateConfirm() {
    // The exchange makes Close run once, although IsDone may hold for several updates. The answer
    // is used only when the closing animation has ended.
    if (m_Dialog.IsDone() && !std::exchange(m_bDialogClosing, true)) m_Dialog.Close();
    if (!m_bDialogClosing || m_Dialog.IsAnimating()) return;
    if (m_Dialog.GetAnswer() == ConfirmAnswer::Yes) {
        Save();
    } else {
        m_Cursor.ClearSelection();
        _ChooseState();
    }
}

void CSaveLoadScene::Save() {
    // Has to be read before saving, which marks the slot as used. _UpdateAfterSave needs the
    // earlier value.
    m_bSlotWasUsed = m_Slots.IsUsed(_SlotOf(m_Row));
    const SaveResult result = m_Slots.Save(_SlotOf(m_Row));
    TellOfTrouble(m_App.GetHWnd(), result);
    // An incomplete save goes on like a full one, because the slot does hold the new game.
    if (result == SaveResult::Failed) {
        _ChooseState();
    } else {
        m_State = State::AfterSave;
    }
}

void CSaveLoadScene::_UpdateAfterSave() {
    DrawSlots();
    // A newly filled slot asks for its comment straight away. An overwritten one keeps the comment
    // it had, so there is only a short pause, during which this thread stands still.
    if (!m_bSlotWasUsed) return _BeginComment();
    host::Sleep(kOverwritePauseMilliseconds);
    _ChooseState();
}

void CSaveLoadScene::_BeginComment() {
    m_State = State::Comment;
    m_bWasComposing = false;
    m_Controls.DisableAll();
    m_CommentBoxes[m_Row].Start();
    // Comes after DisableAll, so that the pressed state is the last one this button is given.
    m_CommentButtons[m_Row]->SetStateSilently(ButtonState::Pressed);
}

// A click, cancel or Enter ends the input, and each of them keeps the text. If Enter commits a
// composition, this update sees composing false but wasComposing true and ignores the key; the
// next Enter ends the comment.
void CSaveLoadScene::_UpdateComment() {
    const bool composing = m_CommentBoxes[m_Row].IsComposing();
    // The Enter that commits a composition belongs to the input method.
    const bool wasComposing = std::exchange(m_bWasComposing, composing);
    if (composing) return;
    if (m_App.IsDecidePushed() || m_App.IsCancelPushed() ||
        (!wasComposing && m_App.m_Keyboard.IsTrigger(VK_RETURN))) {
        _EndComment();
    }
}

void CSaveLoadScene::_EndComment() {
    CImeTextInput& box = m_CommentBoxes[m_Row];
    // The box has to end first, because DrawSlots skips active boxes. If the comment could not be
    // stored, DrawSlots then puts the slot's old one back. Unchanged text is not written at all.
    box.End();
    TellOfTrouble(m_App.GetHWnd(), m_Slots.SetComment(_SlotOf(m_Row), box.GetText()));
    DrawSlots();
    _ChooseState();
}

void CSaveLoadScene::Load() {
    m_State = State::LoadStarted;
    m_Controls.DisableAll();
    // The fade starts from a frame that shows the chosen row.
    m_App.DrawFrame();
    m_App.Fade(kGameFadeFrames);
    m_Layer.RemoveAll();
    m_App.ClearToBlack();

    // There may be no story scene, for example when the screen was opened from the title.
    if (m_App.m_pAdvScene) m_App.m_pAdvScene->m_pSoundChannels->FadeOutAll(kSoundFadeMilliseconds);
    // Replaces all the running game's variables, so the replay flag must be cleared after this
    // copy, or the saved value would return.
    m_App.m_GameVars = m_Slots[_SlotOf(m_Row)];
    // A replay ends by returning to its gallery, and a loaded game has nothing to return to.
    m_App.Var(GameVariable::ReplayMode) = 0;
}

// Called on each update until the fade begun in Load is over. Only then is the scene stack emptied
// and the game scene requested, under a fade of its own.
void CSaveLoadScene::_LeaveAfterLoad() {
    if (m_App.m_Transition.IsActive()) return;
    m_App.m_pSceneManager->ClearStack();
    m_App.m_pSceneManager->RequestChange(SceneId::Game);
    m_App.Fade(kGameFadeFrames);
}

}  // namespace miravune
