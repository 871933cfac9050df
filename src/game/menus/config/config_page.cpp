/*
 * Takes a configuration page through its states: hidden, opening, shown and closing. Show and Hide
 * start the movement of one composed picture of the panel, while the real header and parts are
 * hidden and the buttons take no input. Update notices the end of the movement, moves on to Shown
 * or Hidden and drops the picture. The list of parts serves both sides: SetState hides or shows
 * them, and _ComposePanel copies them.
 */
#include "game/menus/config/config_page.h"

#include <utility>

#include "game/menus/config/config_scene.h"
#include "game/widgets/sprite_pictures.h"

namespace miravune {

CConfigPage::CConfigPage(CConfigScene& scene, const std::string& header, POINT position)
    : m_Scene(scene), m_App(scene.GetApp()), m_Controls(m_App, m_Content) {
    LoadAt(m_Header, header, position);
    m_Content.AddOnTop(&m_Header);
    m_Content.SetHidden(&m_Header, true);
    m_Popup.SetTarget(&m_PopupSprite);
}

void CConfigPage::AddCloseButton(POINT position, bool grouped) {
    AddButton({"obj\\i_002_002.bmp", position},
              {.grouped = grouped, .onRelease = [this] { m_Scene.Close(); }});
}

void CConfigPage::AddPicture(CSprite& sprite) {
    m_Content.AddOnTop(&sprite);
    _AddPart(sprite, sprite);
}

void CConfigPage::_AddPart(IDrawable& drawable, const CSprite& picture) {
    m_Parts.push_back({&drawable, &picture});
    // Applying the current state again gives the new part the right visibility at once, whenever
    // it is added.
    SetState(m_State);
}

void CConfigPage::Show() {
    // A page that is shown has no pop-up to open, so its next Update shows it again at once.
    if (m_State == State::Closing || m_State == State::Hidden) _PrepareAnimation();
    // std::exchange returns the old flag and clears it, so the tweens are set before the first
    // opening only.
    if (std::exchange(m_bFirstShow, false)) m_Popup.SetTweens();
    SetState(State::Opening);
    m_Popup.StartOpen();
}

void CConfigPage::Hide() {
    if (m_State == State::Closing || m_State == State::Hidden) return;
    _PrepareAnimation();
    SetState(State::Closing);
    m_Popup.StartClose();
}

void CConfigPage::Update() {
    m_Controls.Update();
    m_Content.Update();
    // Past this line the state is Opening or Closing, and its movement has ended.
    if (m_Popup.IsAnimating() || m_State == State::Shown || m_State == State::Hidden) return;
    SetState(m_State == State::Opening ? State::Shown : State::Hidden);
    ReleasePopup();
}

void CConfigPage::Refresh() {
    m_Content.Refresh();
    // The moving picture is a copy, so it has to be composed again along with the content.
    if (m_Popup.IsAnimating()) _ComposePanel();
}

void CConfigPage::SetState(State state) {
    m_State = state;
    const bool shown = state == State::Shown;
    m_Content.SetHidden(&m_Header, !shown);
    for (const Part& part : m_Parts) m_Content.SetHidden(part.drawable, !shown);
    if (shown) {
        m_Controls.EnableAll();
    } else {
        m_Controls.DisableAll();
    }
}

// A movement that is reversed half way keeps its picture.
void CConfigPage::_PrepareAnimation() {
    if (m_PopupSprite.IsValid()) return;
    _ComposePanel();
    m_Content.AddOnTop(&m_Popup);
}

void CConfigPage::_ComposePanel() {
    // Comes first, because the buttons' current cells are copied below.
    _RefreshButtons();
    ISurface* header = m_Header.GetSurface();
    const SIZE size = m_Header.GetSizeValue();
    // The header gives the panel its size, so without its surface there is nothing to compose.
    if (!header || !m_PopupSprite.Create(size.cx, size.cy)) return;
    const POINT origin = m_Header.GetPositionValue();
    m_PopupSprite.SetPosition(origin);

    // The header's colours and alpha plane are copied apart, so that neither is blended.
    ISurface& panel = *m_PopupSprite.GetSurface();
    const bool translucent = header->IsAlphaEnabled();
    header->SetAlphaEnabled(false);
    panel.Blt(header, 0, 0, kAlphaOpaque);
    if (translucent) {
        // Switched back on because the header itself is drawn again once the page is shown.
        header->SetAlphaEnabled(true);
        panel.SetAlphaEnabled(true);
        panel.CopyAlpha(header, panel.GetBounds(), header->GetBounds());
    }

    for (const Part& part : m_Parts) {
        // Positions become relative to the header: a button at (285, 184) on a panel at (255, 128)
        // is copied to (30, 56).
        const POINT at = part.picture->GetPositionValue() - origin;
        // The base class gives a button's current cell in the coordinates of its whole picture.
        panel.Blt(part.picture->GetSurface(), at.x, at.y, part.picture->CSprite::GetSrcRect(), kAlphaOpaque);
    }
}

void CConfigPage::ReleasePopup() {
    // The pop-up leaves the layer before its sprite loses the surface. An invalid sprite is also
    // what tells the next _PrepareAnimation to compose a new picture.
    m_Content.Remove(&m_Popup);
    m_PopupSprite.Release();
}

}  // namespace miravune
