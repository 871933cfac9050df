#pragma once

#include <cstdint>

#include "host/geometry.h"

// What a window is told, and how the two parameters of a message are packed.
namespace miravune {

using WPARAM = uint32_t;
using LPARAM = int32_t;

constexpr uint16_t LOWORD(int64_t value) { return static_cast<uint16_t>(value); }
constexpr uint16_t HIWORD(int64_t value) { return static_cast<uint16_t>(value >> 16); }
constexpr LPARAM PackPoint(POINT at) {
    return static_cast<LPARAM>(LOWORD(at.x) | uint32_t{LOWORD(at.y)} << 16);
}

constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_ACTIVATE = 0x0006;  // wParam: WA_*
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_ERASEBKGND = 0x0014;
constexpr uint32_t WM_ENDSESSION = 0x0016;   // the process was told to end, by a signal
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;  // wParam: whether the program now has the focus
constexpr uint32_t WM_NCMOUSEMOVE = 0x00A0;  // the pointer is off the client area, or on a bar or box
constexpr uint32_t WM_COMMAND = 0x0111;      // wParam: the command of the menu item chosen
constexpr uint32_t WM_SYSCOMMAND = 0x0112;   // wParam: SC_*

constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;

constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_RESTORE = 0xF120;
constexpr WPARAM SystemCommand(WPARAM wParam) { return wParam & ~WPARAM{0xF}; }

// wParam: VK_*. A held key repeats its WM_KEYDOWN.
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;

// wParam: MK_* of the buttons now held. lParam: the packed client position.
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_MBUTTONUP = 0x0208;
// The high word of wParam is the signed turn: WHEEL_DELTA for each notch away from the player.
constexpr uint32_t WM_MOUSEWHEEL = 0x020A;

constexpr WPARAM MK_LBUTTON = 0x01;
constexpr WPARAM MK_RBUTTON = 0x02;
constexpr WPARAM MK_MBUTTON = 0x10;
constexpr int WHEEL_DELTA = 120;

// The texts are in the window's TextEntry.
constexpr uint32_t WM_IME_STARTCOMPOSITION = 0x010D;
constexpr uint32_t WM_IME_ENDCOMPOSITION = 0x010E;
constexpr uint32_t WM_IME_COMPOSITION = 0x010F;  // lParam: GCS_* of what changed
constexpr uint32_t WM_IME_SETCONTEXT = 0x0281;   // wParam: whether the window now has the focus
constexpr uint32_t WM_IME_NOTIFY = 0x0282;       // wParam: IMN_*

constexpr LPARAM GCS_COMPREADATTR = 0x0002;
constexpr LPARAM GCS_COMPSTR = 0x0008;
constexpr LPARAM GCS_COMPCLAUSE = 0x0020;
constexpr LPARAM GCS_CURSORPOS = 0x0080;
constexpr LPARAM GCS_RESULTSTR = 0x0800;

constexpr WPARAM IMN_CHANGECANDIDATE = 3;
constexpr WPARAM IMN_CLOSECANDIDATE = 4;
constexpr WPARAM IMN_OPENCANDIDATE = 5;

}  // namespace miravune
