/*
 * Asks a yes-or-no question over the scene and keeps the answer until its owner collects it. While
 * the dialog opens or closes, one composed picture, m_Wipe, stands in for the frame and buttons,
 * which stay hidden; once open, the live parts take over. _SetState makes that switch and decides
 * whether the buttons react. Update moves m_Progress and ends a wipe by entering Open or Closed,
 * and OnButton records the answer.
 */
#include "game/widgets/confirm_dialog.h"

#include <algorithm>

#include "effects/effect_mode.h"
#include "effects/progress.h"
#include "effects/rule_image.h"
#include "game/app/game_app.h"
#include "host/canvas/pixel_format.h"
#include "host/code_page.h"
#include "host/window/message_box.h"

namespace miravune {
namespace {

struct QuestionLook {
    std::string_view picture;
    std::string_view text;
    std::string_view caption;
};

// By ConfirmQuestion.
constexpr QuestionLook kQuestions[] = {
    {"obj\\d_007_004.bmp", "タイトルに戻ります。\nよろしいですか？", "確認"},
    {"obj\\d_007_000.bmp", "ゲームを終了します。\nよろしいですか？", "終了確認"},
    {"obj\\d_007_002.bmp", "セーブデータを上書きします。\nよろしいですか？", "確認"},
    {"", "よろしいですか？", "確認"},
};

constexpr POINT kFramePosition{248, 213};
constexpr POINT kYesPosition{328, 276};
constexpr POINT kNoPosition{408, 276};
constexpr int kOpeningStep = 50;
constexpr int kClosingStep = 64;

// The key is compared at the surface's own depth, where it has lost the same low bits as the pixels.
void ColorKeyToAlpha(ISurface* surface) {
    if (!surface) return;
    uint32_t key = surface->GetColorKey();
    WithPixelFormat(surface->GetBitCount(),
                    [&]<class Format>(Format) { key = Format::ToRgb(Format::FromRgb(key)); });
    surface->SetAlphaEnabled(true);
    const SIZE size = surface->GetSizeValue();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            // The mask drops the top byte, so only colour counts: pixel 0xFF00FF00 against key
            // 0x0000FF00 differs by 0xFF000000, which masks to 0 and makes the pixel transparent.
            surface->SetAlpha(x, y, ((surface->GetPixel(x, y) ^ key) & 0xFFFFFF) == 0 ? 0 : 255);
        }
    }
    // From here the alpha plane alone decides what is cut out.
    surface->SetColorKeyEnabled(false);
}

}  // namespace

bool AskWithMessageBox(HWND window, ConfirmQuestion question) {
    const QuestionLook& look = kQuestions[static_cast<size_t>(question)];
    return host::ShowMessageBox(window, host::ToCodePage(look.text), host::ToCodePage(look.caption),
                                host::MessageButtons::YesNo,
                                host::MessageIcon::Information) == host::MessageAnswer::Yes;
}

bool CConfirmDialog::Create(ConfirmQuestion question) {
    Reset();
    // The cast to an unsigned type also turns a negative value into one that is too large, so both
    // ends are refused.
    if (static_cast<size_t>(question) >= std::size(kQuestions)) return false;
    const std::string picture(kQuestions[static_cast<size_t>(question)].picture);
    // A question with an empty picture name is allowed and loads no frame. The buttons are needed
    // in every case.
    if ((!picture.empty() && !m_Frame.Load(picture)) ||
        !m_YesButton.LoadAt("obj\\d_009_000.bmp", kYesPosition) ||
        !m_NoButton.LoadAt("obj\\d_009_001.bmp", kNoPosition)) {
        Reset();
        return false;
    }

    m_Frame.SetPosition(kFramePosition);
    m_Content.AddOnTop(&m_Frame);
    for (CGameButton* button : {&m_YesButton, &m_NoButton}) {
        ColorKeyToAlpha(button->GetSprite().GetSurface());
        button->SetListener(&m_ButtonListener);
        m_Content.AddOnTop(button);
        m_Controls.Add(button, true);
    }
    m_Content.AddOnTop(&m_Wipe);
    _SetState(State::Closed);
    return true;
}

void CConfirmDialog::Reset() {
    _SetState(State::Closed);
    m_Content.RemoveAll();
    m_Controls.RemoveAll();
    m_Frame.Release();
    m_YesButton.Reset();
    m_NoButton.Reset();
    m_Done = false;
    m_Answer = ConfirmAnswer::Yes;
}

void CConfirmDialog::Open() {
    // A call during the opening is ignored, so the wipe does not start over.
    if (m_State != State::Opening) _BeginWipe(State::Opening, 0);
}

void CConfirmDialog::Close() {
    if (m_State != State::Closing) _BeginWipe(State::Closing, kFullProgress);
}

void CConfirmDialog::_BeginWipe(State state, int progress) {
    // Has to come before _ComposeWipe, because _SetState releases m_Wipe.
    _SetState(state);
    m_Progress = progress;
    // The rule image is global, so another effect may have replaced it since the last wipe.
    g_EffectRuleImage.Load("obj\\d_007_001.bmp");
    g_EffectRuleImage.SetLevel(256);
    _ComposeWipe();
}

void CConfirmDialog::_SetState(State state) {
    m_State = state;
    m_Wipe.Release();
    const bool open = state == State::Open;
    // The parts show only in Open. In the two moving states they would otherwise appear whole
    // beneath the half-finished wipe.
    for (IDrawable* part : std::initializer_list<IDrawable*>{&m_Frame, &m_YesButton, &m_NoButton}) {
        m_Content.SetHidden(part, !open);
    }
    // An answered dialog keeps its buttons off even if it is opened again; Create or Reset clears
    // the answer.
    if (open && !m_Done) {
        m_Controls.EnableAll();
    } else {
        m_Controls.DisableAll();
    }
}

void CConfirmDialog::_ComposeWipe() {
    const SIZE size = m_Frame.GetSizeValue();
    // Without this picture the dialog still opens and closes, since m_Progress runs on in Update;
    // only the wipe is not seen.
    if (!m_Wipe.Create(size.cx, size.cy)) return;
    ISurface& wipe = *m_Wipe.GetSurface();
    wipe.SetAlphaEnabled(true);
    wipe.FillAlpha(0);
    wipe.Blt(m_Frame.GetSurface(), 0, 0, kAlphaOpaque);
    for (const CGameButton* button : {&m_YesButton, &m_NoButton}) {
        // The picture starts at the frame's corner, so screen positions are made relative to it:
        // the yes button lands at (328 - 248, 276 - 213) = (80, 63), and the no button at (160,
        // 63).
        const POINT at = button->GetPositionValue() - kFramePosition;
        wipe.Blt(button->GetSprite().GetSurface(), at.x, at.y, MakeRect(button->GetSizeValue()),
                 kAlphaOpaque);
    }
    m_Wipe.SetPosition(kFramePosition);
    m_Wipe.SetBlendMode(EffectMode::Rule, m_Progress);
}

void CConfirmDialog::OnButton(const CButton* button) {
    // Turned off at the first answer, so a second click cannot change it.
    m_Controls.DisableAll();
    m_Done = true;
    m_Answer = button == &m_YesButton ? ConfirmAnswer::Yes : ConfirmAnswer::No;
}

void CConfirmDialog::Update() {
    m_Controls.Update(m_App.m_Mouse.GetPos(), m_App.IsDecidePushed());
    if (IsAnimating()) {
        const bool opening = m_State == State::Opening;
        // The clamp makes the progress land exactly on its end, which the equality test below
        // relies on. When closing, 40 - 64 = -24 becomes 0 and the dialog enters Closed.
        m_Progress = std::clamp(m_Progress + (opening ? kOpeningStep : -kClosingStep), 0, kFullProgress);
        m_Wipe.SetBlendMode(EffectMode::Rule, m_Progress);
        if (m_Progress == (opening ? kFullProgress : 0)) _SetState(opening ? State::Open : State::Closed);
    }
    m_Content.Update();
}

void CConfirmDialog::Refresh() {
    // The buttons' pictures have been loaded again, without the alpha planes that were made for them.
    for (CGameButton* button : {&m_YesButton, &m_NoButton}) ColorKeyToAlpha(button->GetSprite().GetSurface());
    // Composed after the alpha planes are back, because the buttons are copied into it.
    if (IsAnimating()) _ComposeWipe();
    m_Content.Refresh();
}

}  // namespace miravune
