#pragma once

struct SDL_Keysym;

namespace miravune::host {

// Both give a VK_* code, or 0 for a key or button that has none.
int ToKeyCode(const SDL_Keysym& key);
int ToButtonCode(int sdlButton);

// Whether the other Shift, Ctrl or Alt key of this code is still down.
bool IsTwinKeyDown(const SDL_Keysym& released);

}  // namespace miravune::host
