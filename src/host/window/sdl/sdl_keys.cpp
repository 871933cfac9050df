/*
 * Translates SDL's keys and mouse buttons into VK_* codes. Keys are looked up by their symbol in a
 * table of runs, then letters of other alphabets by their place on the keyboard.
 */
#include "host/window/sdl/sdl_keys.h"

#include <SDL.h>

#include "host/window/keys.h"

namespace miravune::host {
namespace {

// Runs of keys that are in the same order on both sides.
struct KeyRun {
    SDL_Keycode first;
    int code;
    int count = 1;
};

// The keypad's 0 stands apart because SDL puts it after 9, while the VK_* codes start with it.
constexpr KeyRun kKeys[] = {
    {SDLK_a, 'A', 26},
    {SDLK_0, '0', 10},
    {SDLK_F1, VK_F1, 12},
    {SDLK_KP_0, VK_NUMPAD0},
    {SDLK_KP_1, VK_NUMPAD0 + 1, 9},
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
};

}  // namespace

int ToKeyCode(const SDL_Keysym& key) {
    for (const KeyRun& run : kKeys) {
        // The C key is 2 after SDLK_a, which gives 'A' + 2 = 'C'.
        if (key.sym >= run.first && key.sym < run.first + run.count) return run.code + (key.sym - run.first);
    }
    // A layout without Latin letters still has its Y and N keys where a Latin one has them.
    const bool foreignLetter =
        key.sym > 0x7F && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // On a Cyrillic layout, the key in the place of Y is 24 after SDL_SCANCODE_A, which gives 'Y'.
    return foreignLetter ? 'A' + (key.scancode - SDL_SCANCODE_A) : 0;
}

int ToButtonCode(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return VK_LBUTTON;
        case SDL_BUTTON_RIGHT: return VK_RBUTTON;
        case SDL_BUTTON_MIDDLE: return VK_MBUTTON;
        default: return 0;
    }
}

// SDL takes the released key out of the modifiers before it sends the event, so a modifier that is
// still set comes from the other key. Left and right share one code, and without this check
// letting go of one would look like letting go of both.
bool IsTwinKeyDown(const SDL_Keysym& released) {
    switch (ToKeyCode(released)) {
        case VK_SHIFT: return released.mod & KMOD_SHIFT;
        case VK_CONTROL: return released.mod & KMOD_CTRL;
        case VK_MENU: return released.mod & KMOD_ALT;
        default: return false;
    }
}

}  // namespace miravune::host
