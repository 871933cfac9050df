/*
 * Shows the line being read and loops a small icon once that line stands complete. SetMessage lays
 * a line out unseen, Reveal or Show brings it up, and Hide or Clear takes it away. Update decides
 * anew in each frame whether the icon runs, from the state of the text alone.
 */
#include "game/story/window/message_window.h"

#include "surface/surface.h"

namespace miravune {
namespace {

constexpr POINT kIconPosition{592, 544};
constexpr int kIconCells = 6;
constexpr int kFramesPerIconCell = 7;
constexpr int kUnderTheText = -1;

}  // namespace

CMessageWindow::CMessageWindow() : CSpokenLine(RGB(255, 255, 255)) {
    m_Text.SetRevealEffect(CharSpriteKind::Fade);
    m_Text.SetRevealDuration(5);

    if (m_ClickIcon.Load("obj\\h_005_000.bmp")) m_ClickIcon.GetSurface()->SetColorKeyEnabled(true);
    m_ClickIcon.SetGrid({kIconCells, 1});
    m_ClickIcon.SetPosition(kIconPosition);
    m_ClickIcon.SetAlpha(0);
    m_Content.Add(&m_ClickIcon, kUnderTheText);
}

void CMessageWindow::SetMessage(std::string_view name, std::string_view text) {
    _SetLine(name, text);
    // Undoes the visible name that _SetLine leaves, so that name and text appear together.
    m_NamePlate.SetAlpha(0);
    m_Message = text;
}

void CMessageWindow::Reveal() {
    m_NamePlate.SetAlpha(kAlphaOpaque);
    m_Text.StartReveal();
}

void CMessageWindow::Show() {
    m_NamePlate.SetAlpha(kAlphaOpaque);
    m_Text.ShowAll();
}

void CMessageWindow::Hide() {
    m_NamePlate.SetAlpha(0);
    m_Text.Reset();
}

void CMessageWindow::Clear() {
    Hide();
    m_Message.clear();
}

void CMessageWindow::StartClickIcon() {
    if (m_IconFrame) return;
    m_IconFrame = 0;
    m_ClickIcon.SetCell({0, 0});
    m_ClickIcon.SetAlpha(kAlphaOpaque);
}

void CMessageWindow::StopClickIcon() {
    m_IconFrame.reset();
    m_ClickIcon.SetAlpha(0);
}

void CMessageWindow::Update() {
    if (IsActive() && !IsAnimating()) {
        StartClickIcon();
        // StartClickIcon has just made sure that the optional holds a value. The loop is 6 * 7 =
        // 42 frames: frame 14 brings cell 2, and frame 41 goes back to 0 and cell 0.
        m_IconFrame = (*m_IconFrame + 1) % (kIconCells * kFramesPerIconCell);
        if (*m_IconFrame % kFramesPerIconCell == 0)
            m_ClickIcon.SetCell({*m_IconFrame / kFramesPerIconCell, 0});
    } else {
        StopClickIcon();
    }
    m_Content.Update();
}

}  // namespace miravune
