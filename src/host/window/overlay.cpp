/*
 * Tracks which button the pointer is on and which one was pressed, and turns a matching release
 * into a click. Each change of either state marks the panel for redrawing, and GetLook derives a
 * button's appearance from the two.
 */
#include "host/window/overlay.h"

#include <utility>

#include "host/window/window.h"

namespace miravune::host {

void Overlay::OnPointerMove(POINT at) {
    std::optional<size_t> hot;
    for (size_t button = 0; button < m_Buttons.size(); ++button) {
        // Where buttons overlap, the last one wins.
        if (m_Buttons[button].Contains(at)) hot = button;
    }
    _Set(m_Hot, hot);
}

void Overlay::OnRelease() {
    // Decided before the pressed state is cleared, and OnClick runs after, so it finds the button
    // already released.
    const bool clicked = m_Pressed && m_Pressed == m_Hot;
    _Set(m_Pressed, std::nullopt);
    if (clicked) OnClick(*m_Hot);
}

Font Overlay::GetFont() { return Font({.face = FaceName(StandardFace::PGothic), .height = 16}); }

void Overlay::DrawCaption(Canvas& picture, const RECT& strip, std::string_view text) {
    constexpr int kIndent = 10;
    const Font font = GetFont();
    // Drawing on a canvas of the strip's size cuts off text that is too long for it.
    Canvas line(strip.Size(), 32);
    line.Fill(line.Bounds(), kCaptionColor);
    font.Draw(line, {kIndent, (strip.Height() - font.LineHeight()) / 2}, text,
              SwapRedBlue(kCaptionTextColor));
    picture.Copy(strip.TopLeft(), line, line.Bounds());
}

// Right and bottom are exclusive, so the lines lie one pixel inside them.
void Overlay::DrawOutline(Canvas& picture, const RECT& area, uint32_t color) {
    picture.Fill({area.left, area.top, area.right, area.top + 1}, color);
    picture.Fill({area.left, area.bottom - 1, area.right, area.bottom}, color);
    picture.Fill({area.left, area.top, area.left + 1, area.bottom}, color);
    picture.Fill({area.right - 1, area.top, area.right, area.bottom}, color);
}

Overlay::Look Overlay::GetLook(size_t button) const {
    if (m_Hot != button) return Look::Plain;
    return m_Pressed == button ? Look::Pressed : Look::Hot;
}

void Overlay::Redraw() { m_Window.MarkChanged(m_Area); }

void Overlay::_Set(std::optional<size_t>& state, std::optional<size_t> button) {
    if (std::exchange(state, button) != button) Redraw();
}

}  // namespace miravune::host
