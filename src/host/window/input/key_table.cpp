#include "host/window/input/key_table.h"

namespace miravune::host {
namespace {

// Two taps. More pile up only while the reader is stalled, and would then play out as a burst.
constexpr int kMaxBehind = 4;

}  // namespace

void KeyTable::Set(int key, bool down) {
    if (m_Held[key] == down) return;
    m_Held[key] = down;
    if (++m_Behind[key] > kMaxBehind) m_Behind[key] -= 2;
}

void KeyTable::DropBacklog() {
    m_Reported = m_Held;
    m_Behind = {};
}

KeyStates KeyTable::Poll() {
    for (int key = 0; key < kKeyCount; ++key) {
        if (m_Behind[key] == 0) continue;
        --m_Behind[key];
        m_Reported.flip(key);
    }
    return m_Reported;
}

}  // namespace miravune::host
