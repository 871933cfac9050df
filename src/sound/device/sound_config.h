#pragma once

#include <atomic>

namespace miravune {

// How the buffers that are made from now on behave. Any thread.
struct CSoundConfigData {
    std::atomic<bool> panControl = true;
    std::atomic<bool> frequencyControl = false;

    // Keep sounding while another application is active.
    std::atomic<bool> globalFocus = true;

    // A permission only: every buffer is mixed in software.
    std::atomic<bool> hardware = true;
};

// The way to the process's one `CSoundConfigData`.
class CSoundConfig {
public:
    bool IsPanControl() const { return s_Data.panControl; }
    bool IsFrequencyControl() const { return s_Data.frequencyControl; }
    bool IsGlobalFocus() const { return s_Data.globalFocus; }
    bool IsHardware() const { return s_Data.hardware; }

    void SetPanControl(bool on) { s_Data.panControl = on; }
    void SetFrequencyControl(bool on) { s_Data.frequencyControl = on; }
    void SetGlobalFocus(bool on) { s_Data.globalFocus = on; }
    void SetHardware(bool on) { s_Data.hardware = on; }

private:
    static inline CSoundConfigData s_Data;
};

}  // namespace miravune
