/*
 * Holds the button handling and drawing helpers that the panels share. Pointer moves set the hot
 * button, a press copies it, and a release on the same one calls the panel's OnClick. A press and
 * release that both miss the buttons go to OnClickElsewhere.
 */
#include "host/window/overlay/overlay.h"

#include <utility>

#include "host/window/present/presenter.h"
#include "host/window/window.h"

namespace miravune::host {

void Overlay::OnPointerMove(POINT at) {
    std::optional<size_t> hot;
    for (size_t button = 0; button < m_Buttons.size(); ++button) {
        if (m_Buttons[button].Contains(at)) hot = button;
    }
    _Set(m_Hot, hot);
}

void Overlay::OnRelease() {
    // Two empty states compare equal, which is how a click beside the buttons is noticed. A press
    // on a button that is released off it does nothing.
    const bool clicked = m_Pressed == m_Hot;
    _Set(m_Pressed, std::nullopt);
    // A click may have taken buttons away since the pointer last moved.
    if (clicked) m_Hot&&* m_Hot < m_Buttons.size() ? OnClick(*m_Hot) : OnClickElsewhere();
}

Font Overlay::GetFont() { return Font({.face = FaceName(StandardFace::PGothic), .height = 16}); }

void Overlay::DrawCaption(Canvas& sheet, const RECT& strip, std::string_view text) {
    constexpr int kIndent = 10;
    const Font font = GetFont();
    // The text is drawn on a canvas of its own, so a long one ends at the edge of the strip.
    Canvas line(strip.Size(), 32);
    line.Fill(line.Bounds(), kCaptionColor);
    font.Draw(line, {kIndent, (strip.Height() - font.LineHeight()) / 2}, text,
              SwapRedBlue(kCaptionTextColor));
    sheet.Copy(strip.TopLeft(), line, line.Bounds());
}

void Overlay::DrawOutline(Canvas& sheet, const RECT& area, uint32_t color) {
    sheet.Fill({area.left, area.top, area.right, area.top + 1}, color);
    sheet.Fill({area.left, area.bottom - 1, area.right, area.bottom}, color);
    sheet.Fill({area.left, area.top, area.left + 1, area.bottom}, color);
    sheet.Fill({area.right - 1, area.top, area.right, area.bottom}, color);
}

uint32_t Overlay::GetButtonColor(Look look) {
    // Indexed by Look, so the order must follow its enumerators.
    constexpr uint32_t kColors[] = {0xFFFFFF, 0xE2EDFB, 0xC3D8F4};
    return kColors[static_cast<size_t>(look)];
}

Overlay::Look Overlay::GetLook(size_t button) const {
    // A pressed button looks plain while the pointer is off it.
    if (m_Hot != button) return Look::Plain;
    return m_Pressed == button ? Look::Pressed : Look::Hot;
}

// Marks the area as it is now, so a panel that changes its area has to call this before and after.
void Overlay::Redraw() { m_Window.GetPresenter().MarkSheetChanged(m_Area); }

void Overlay::_Set(std::optional<size_t>& state, std::optional<size_t> button) {
    // Setting the same button again costs no redraw.
    if (std::exchange(state, button) != button) Redraw();
}

}  // namespace miravune::host
