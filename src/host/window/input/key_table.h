#pragma once

#include <array>
#include <cstdint>

#include "host/window/keys.h"

namespace miravune::host {

// Which keys are down, for a reader who looks only once a frame and must still miss no press.
class KeyTable {
public:
    bool IsHeld(int key) const { return m_Held[key]; }
    void Set(int key, bool down);
    // Forgets the presses that have not been read yet.
    void DropBacklog();
    KeyStates Poll();

private:
    KeyStates m_Held;
    KeyStates m_Reported;
    // The changes by which each reported key is behind the held one.
    std::array<uint8_t, kKeyCount> m_Behind{};
};

}  // namespace miravune::host
