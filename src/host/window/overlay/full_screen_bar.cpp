/*
 * Lays three buttons at the right end of a strip across the top of the client area and draws them
 * over the window's title. The position of a button in kButtons ties its rectangle, look and
 * command together.
 */
#include "host/window/overlay/full_screen_bar.h"

#include <array>

#include "host/window/message_queue.h"
#include "host/window/window.h"

namespace miravune::host {
namespace {

constexpr int kSignSide = 10;

struct BarButton {
    WPARAM command;
    uint32_t hotColor;
    uint32_t pressedColor;
    // A row of bits for each row of pixels.
    std::array<uint16_t, kSignSide> sign;
};

// Listed from left to right as they appear on the bar.
constexpr BarButton kButtons[] = {
    {SC_MINIMIZE, 0x4A5263, 0x646E85, {0, 0, 0, 0, 0, 0, 0, 0, 0x3FF, 0}},
    {SC_RESTORE, 0x4A5263, 0x646E85, {0x0FF, 0x081, 0x3FD, 0x205, 0x205, 0x205, 0x205, 0x207, 0x204, 0x3FC}},
    {SC_CLOSE, 0xC8372D, 0x962A22, {0x201, 0x102, 0x084, 0x048, 0x030, 0x030, 0x048, 0x084, 0x102, 0x201}},
};

}  // namespace

FullScreenBar::FullScreenBar(Window& window) : Overlay(window) {
    m_Area = {0, 0, window.GetClientSize().cx, Window::kBarHeight};
    // In a client area 640 wide the buttons start at 520, 560 and 600.
    for (int left = m_Area.right - kButtonWidth * static_cast<int>(std::size(kButtons)); left < m_Area.right;
         left += kButtonWidth) {
        m_Buttons.push_back({left, 0, left + kButtonWidth, m_Area.bottom});
    }
}

void FullScreenBar::Draw(Canvas& sheet) const {
    DrawCaption(sheet, m_Area, m_Window.GetSetup().title);
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        const BarButton& button = kButtons[i];
        // In the order of Look: plain, hot, pressed.
        const uint32_t colors[] = {kCaptionColor, button.hotColor, button.pressedColor};
        sheet.Fill(m_Buttons[i], colors[static_cast<size_t>(GetLook(i))]);

        const POINT corner =
            m_Buttons[i].TopLeft() + POINT{(kButtonWidth - kSignSide) / 2, (m_Area.Height() - kSignSide) / 2};
        for (int y = 0; y < kSignSide; ++y) {
            for (int x = 0; x < kSignSide; ++x) {
                // The highest of the ten bits is the leftmost pixel: x 0 shifts by 9 and x 9 by 0.
                if (button.sign[y] >> (kSignSide - 1 - x) & 1)
                    sheet.SetPixel(corner + POINT{x, y}, kCaptionTextColor);
            }
        }
    }
}

void FullScreenBar::OnClick(size_t button) {
    // Posted rather than sent, so that the release of the mouse button is fully handled before the
    // window acts on the command.
    PostMessage(&m_Window, WM_SYSCOMMAND, kButtons[button].command);
}

}  // namespace miravune::host
