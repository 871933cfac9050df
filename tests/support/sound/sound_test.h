#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "pack/sound_writer.h"
#include "sound/device/sound_device.h"
#include "support/host/manual_audio.h"
#include "support/host/manual_clock.h"
#include "support/host/temp_folder.h"
#include "support/platform/test_app.h"

namespace miravune::test {

// An application with a sound device, a hand-driven clock and mixer, and a folder for sound files.
class SoundTest : public testing::Test {
protected:
    // A mono WAVE file at the mixer's rate in which every sample is `level`.
    void WriteLevel(std::string_view name, int milliseconds, int16_t level) {
        m_Folder.Write(name, pack::EncodeWave(std::vector(Frames(milliseconds), level), 1, 44100));
    }

    // The same, but every sample is the number of the millisecond it is in, counted from 1.
    void WriteCounter(std::string_view name, int milliseconds) {
        std::vector<int16_t> samples;
        for (int time = 1; time <= milliseconds; ++time) {
            samples.resize(Frames(time), static_cast<int16_t>(time));
        }
        m_Folder.Write(name, pack::EncodeWave(samples, 1, 44100));
    }

    // The left sample at the end of that much more time.
    int HearAfter(uint32_t milliseconds) { return m_Audio.Record(milliseconds).left.back(); }

    static size_t Frames(int milliseconds) { return static_cast<size_t>(milliseconds) * 441 / 10; }

    TempFolder m_Folder;
    ManualClock m_Clock;
    ManualAudio m_Audio;
    TestApp m_App;
    CSoundDevice m_Device;
};

}  // namespace miravune::test
