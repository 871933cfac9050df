#pragma once

#include <optional>
#include <vector>

#include "host/canvas/canvas.h"
#include "host/text/font.h"
#include "host/window_handle.h"

namespace miravune::host {

// A panel with buttons that the host shows over a window's picture, without touching that picture.
// A button acts when the left mouse button goes down and comes up on it. Positions are on the
// sheet (see presenter.h).
class Overlay {
public:
    virtual ~Overlay() = default;

    const RECT& GetArea() const { return m_Area; }
    virtual void Draw(Canvas& sheet) const = 0;

    virtual bool TakesPointer(POINT at) const { return m_Area.Contains(at); }
    void OnPointerMove(POINT at);
    void OnPress() { _Set(m_Pressed, m_Hot); }
    void OnRelease();
    virtual void OnKey(int /*key*/) {}

protected:
    static constexpr uint32_t kCaptionColor = 0x2B303B;
    static constexpr uint32_t kCaptionTextColor = 0xF2F2F2;
    static constexpr uint32_t kTextColor = 0x1A1A1A;
    static constexpr uint32_t kEdgeColor = 0x9096A2;

    enum class Look { Plain, Hot, Pressed };

    explicit Overlay(Window& window) : m_Window(window) {}

    virtual void OnClick(size_t button) = 0;
    virtual void OnClickElsewhere() {}

    static Font GetFont();
    // One line at the left of a strip, in the middle of its height.
    static void DrawCaption(Canvas& sheet, const RECT& strip, std::string_view text);
    static void DrawOutline(Canvas& sheet, const RECT& area, uint32_t color);
    static uint32_t GetButtonColor(Look look);
    Look GetLook(size_t button) const;
    void Redraw();

    Window& m_Window;
    RECT m_Area;
    std::vector<RECT> m_Buttons;

private:
    void _Set(std::optional<size_t>& state, std::optional<size_t> button);

    std::optional<size_t> m_Hot;
    std::optional<size_t> m_Pressed;
};

}  // namespace miravune::host
