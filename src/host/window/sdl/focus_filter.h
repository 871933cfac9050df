#pragma once

#include <cstdint>
#include <optional>

namespace miravune::host {

// A window manager may take the focus away for a moment while it switches a window to or from full
// screen. A loss shortly after a switch is therefore held back, and forgotten if the focus returns.
// Times are milliseconds.
class FocusFilter {
public:
    static constexpr uint64_t kSettleTime = 500;

    void OnSwitch(uint64_t now) { m_SettledAt = now + kSettleTime; }
    void OnFocus(bool focused) { m_bFocused = focused; }

    // The change to report now, if any.
    std::optional<bool> TakeChange(uint64_t now) {
        if (m_bFocused == m_bReported || (!m_bFocused && now < m_SettledAt)) return std::nullopt;
        return m_bReported = m_bFocused;
    }

private:
    uint64_t m_SettledAt = 0;
    bool m_bFocused = false;
    bool m_bReported = false;
};

}  // namespace miravune::host
