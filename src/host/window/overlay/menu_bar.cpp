/*
 * Shows the titles of a menu as a row of buttons, and the lines of an open list as further buttons
 * behind them in the same vector. A click either posts a command or opens a list. After
 * construction, _Open alone changes the open title, the buttons and the area, which keeps them in
 * step.
 */
#include "host/window/overlay/menu_bar.h"

#include "host/window/message_queue.h"
#include "host/window/window.h"

namespace miravune::host {
namespace {

constexpr int kIndent = 10;
constexpr int kLineHeight = Window::kMenuHeight;
constexpr int kMinListWidth = 120;
constexpr uint32_t kStripColor = 0xECEDF0;

int LabelWidth(const MenuItem& item, const Font& font) { return font.Measure(item.label).cx + 2 * kIndent; }

}  // namespace

MenuBar::MenuBar(Window& window, const Menu& menu, int top)
    : Overlay(window), m_Menu(menu), m_Strip(MakeRect({0, top}, {window.GetClientSize().cx, kLineHeight})) {
    const Font font = GetFont();
    POINT at = m_Strip.TopLeft();
    for (const MenuItem& title : menu) {
        m_Buttons.push_back(MakeRect(at, {LabelWidth(title, font), kLineHeight}));
        at.x = m_Buttons.back().right;
    }
    m_Area = m_Strip;
}

void MenuBar::Draw(Canvas& sheet) const {
    const Font font = GetFont();
    sheet.Fill(m_Strip, kStripColor);
    for (size_t button = 0; button < m_Buttons.size(); ++button) {
        const RECT& area = m_Buttons[button];
        const Look look = button == m_Open ? Look::Pressed : GetLook(button);
        // A title at rest lets the strip show through, but a line of the list has nothing behind
        // it and is always filled.
        if (button >= m_Menu.size() || look != Look::Plain) sheet.Fill(area, GetButtonColor(look));
        font.Draw(sheet, area.TopLeft() + POINT{kIndent, (kLineHeight - font.LineHeight()) / 2},
                  _GetItem(button).label, SwapRedBlue(kTextColor));
    }
    if (IsOpen()) DrawOutline(sheet, m_List, kEdgeColor);
}

void MenuBar::OnKey(int key) {
    if (key == VK_ESCAPE) Close();
}

void MenuBar::OnClick(size_t button) {
    const MenuItem& item = _GetItem(button);
    const bool hasList = button < m_Menu.size() && !item.items.empty();
    if (!hasList) PostMessage(&m_Window, WM_COMMAND, item.command);
    // Choosing a command closes the list, and so does a second click on the open title.
    _Open(hasList && button != m_Open ? std::optional(button) : std::nullopt);
}

void MenuBar::_Open(std::optional<size_t> title) {
    // Marks the old area, so that a list about to vanish is cleared from the sheet; the call at
    // the end marks the new one.
    Redraw();
    m_Open = title;
    // Cuts the vector back to the titles, dropping the lines of the previous list.
    m_Buttons.resize(m_Menu.size());
    m_List = {};
    if (title) {
        const Font font = GetFont();
        const Menu& lines = m_Menu[*title].items;
        int width = kMinListWidth;
        for (const MenuItem& line : lines) width = std::max(width, LabelWidth(line, font));
        // Shifts a list left when it would pass the right edge: 120 wide under a title at 560 in a
        // strip of 640, it starts at 520. One wider than the strip starts at 0.
        const int left = std::max(0, std::min(m_Buttons[*title].left, m_Strip.right - width));
        for (POINT at{left, m_Strip.bottom}; m_Buttons.size() < m_Menu.size() + lines.size();
             at.y += kLineHeight) {
            m_List = Union(m_List, m_Buttons.emplace_back(MakeRect(at, {width, kLineHeight})));
        }
    }
    m_Area = Union(m_Strip, m_List);
    Redraw();
}

const MenuItem& MenuBar::_GetItem(size_t button) const {
    return button < m_Menu.size() ? m_Menu[button] : m_Menu[*m_Open].items[button - m_Menu.size()];
}

}  // namespace miravune::host
