/*
 * Checks the mixer, its buffers, the resampler and the audio device. Most tests fill a buffer
 * through Playing and pull frames by hand from the mixer, so the result does not depend on a clock
 * or a sound card. A sound lasts only as long as its buffer, so tests keep the returned pointer
 * for as long as they want to hear it. The last two tests open the device through SDL, with the
 * driver chosen by an environment variable.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "host/audio/audio_buffer.h"
#include "host/audio/audio_device.h"
#include "host/audio/resampler.h"
#include "support/host/manual_audio.h"
#include "support/host/scoped_variable.h"
#include "support/host/temp_folder.h"
#include "support/host/trouble_capture.h"

namespace miravune::host {
namespace {

using testing::Each;
using testing::ElementsAre;

template <class Sample>
std::unique_ptr<AudioBuffer> Playing(std::shared_ptr<Mixer> mixer, const std::vector<Sample>& samples,
                                     int channels, bool loop, uint32_t rate = 44100) {
    const auto bytes = static_cast<uint32_t>(samples.size() * sizeof(Sample));
    auto buffer = AudioBuffer::Create(mixer, MakePcmFormat(channels, rate, 8 * sizeof(Sample)), bytes);
    // A lock of the whole buffer from 0 does not wrap, so the first region holds it all.
    std::memcpy(buffer->Lock(0, bytes).value()[0].data(), samples.data(), bytes);
    buffer->Unlock();
    buffer->Play(loop);
    return buffer;
}

class Audio : public testing::Test {
protected:
    test::ManualAudio m_Audio;
    std::shared_ptr<Mixer> m_pMixer = m_Audio.Mixer();
};

TEST_F(Audio, SumsEveryFormatWithSaturation) {
    const auto stereo = Playing<int16_t>(m_pMixer, {1, -1, 30000, -30000, -30000, 5}, 2, false);
    const auto mono = Playing<uint8_t>(m_pMixer, {129, 255, 0, 127}, 1, true);
    const test::Recording mix = m_Audio.Pull(5);
    // Eight bit samples are centred on 128 and scaled by 256: 129 becomes 256 and 255 becomes
    // 32512. In the second frame the left side, 30000 + 32512, is held at 32767, while the right
    // gives -30000 + 32512 = 2512. From the fourth frame only the looping mono sound is left.
    EXPECT_THAT(mix.left, ElementsAre(257, 32767, -32768, -256, 256));
    EXPECT_THAT(mix.right, ElementsAre(255, 2512, -32763, -256, 256));

    EXPECT_FALSE(stereo->GetStatus().playing);
    // After its end the cursor rests at the size, six samples of two bytes, and does not return to
    // 0.
    EXPECT_EQ(stereo->GetCursors().play, 12u);
    EXPECT_TRUE(mono->GetStatus().playing);
}

TEST_F(Audio, VolumeLowersBothSidesAndPanTheOppositeOne) {
    const auto buffer = Playing<int16_t>(m_pMixer, {20000}, 1, true);
    // Values are hundredths of a decibel, so -2000 is a factor of 0.1. A positive pan lowers the
    // left side and a negative one the right: in the third case the right is 20000 * 0.1 * 0.01 =
    // 20.
    const struct {
        int volume, pan, left, right;
    } cases[] = {{-2000, 0, 2000, 2000}, {0, 2000, 2000, 20000}, {-2000, -4000, 2000, 20}, {-10000, 0, 0, 0}};
    for (const auto& expected : cases) {
        buffer->SetVolume(expected.volume);
        buffer->SetPan(expected.pan);
        const test::Recording mix = m_Audio.Pull(1);
        EXPECT_EQ(mix.left[0], expected.left);
        EXPECT_EQ(mix.right[0], expected.right);
    }
    // Each value is just outside its range, and a refusal lets the next call run.
    EXPECT_FALSE(buffer->SetVolume(1) || buffer->SetPan(-10001) || buffer->SetFrequency(99));
}

TEST_F(Audio, SoundsThatAreCutOffSinkToSilenceWithoutAStep) {
    const auto stopped = Playing<int16_t>(m_pMixer, {12800, -6400}, 2, true);
    auto closed = Playing<int16_t>(m_pMixer, {6400}, 1, true);
    std::vector<int16_t> heard = m_Audio.Pull(1).left;
    stopped->Stop();
    std::ranges::copy(m_Audio.Pull(50).left, std::back_inserter(heard));
    closed.reset();
    std::ranges::copy(m_Audio.Pull(Mixer::kReleaseFrames).left, std::back_inserter(heard));

    EXPECT_EQ(heard.front(), 19200);
    // Starting from 12800 + 6400, neither the stop nor the closing 50 frames later may move the
    // output by more than 150 per sample.
    for (size_t i = 1; i < heard.size(); ++i) EXPECT_NEAR(heard[i], heard[i - 1], 150) << i;
    EXPECT_EQ(heard.back(), 0);
    // Stopping a stopped sound must not start its fading again.
    stopped->Stop();
    EXPECT_THAT(m_Audio.Pull(10).right, Each(0));
}

TEST_F(Audio, CursorsAndLocksWrapAround) {
    const auto buffer = Playing(m_pMixer, std::vector<int16_t>(4000, 7), 1, true);
    m_Audio.Pull(3500);
    EXPECT_EQ(buffer->GetCursors().play, 7000u);
    // The write cursor keeps at least 1024 frames, or 2048 bytes, ahead. From 7000 that passes the
    // end at 8000 and wraps to 1048 or a little more.
    EXPECT_THAT(buffer->GetCursors().write,
                testing::AllOf(testing::Ge(7000u + 2048 - 8000), testing::Lt(2000u)));

    const auto regions = buffer->Lock(7000, 1200).value();
    EXPECT_EQ(regions[0].size(), 1000u);
    EXPECT_EQ(regions[1].size(), 200u);
    EXPECT_EQ(regions[1].data() + 7000, regions[0].data());
    // A locked buffer is silent, but its cursor moves on: the two pulls of 100 frames take it from
    // 7000 to 7400 bytes.
    EXPECT_THAT(m_Audio.Pull(100).left, Each(0));
    buffer->Unlock();
    EXPECT_THAT(m_Audio.Pull(100).left, Each(7));

    buffer->Stop();
    EXPECT_EQ(buffer->GetCursors().write, 7400u);
    // An offset equal to the size is already outside.
    EXPECT_FALSE(buffer->Lock(8000, 1) || buffer->Lock(0, 8001) || buffer->SetPosition(8000));
}

TEST_F(Audio, OtherRatesKeepTheirPitchHoweverTheyArePulled) {
    for (const uint32_t rate : {8000, 22050, 48000, 192000}) {
        // A tenth of a second holds exactly 44 periods of 440 Hz, so the loop has no seam.
        const auto buffer = Playing(m_pMixer, test::Tone(440, rate, rate / 10, 2), 2, true, rate);
        m_Audio.Pull(1000);
        std::vector<int16_t> heard;
        // The uneven pulls add up to 8820 frames, 88 whole periods at 44100 Hz. State lost between
        // two pulls would show as an error in the fit.
        for (const size_t frames : {1, 1024, 7, 5000, 2788}) {
            std::ranges::copy(m_Audio.Pull(frames).right, std::back_inserter(heard));
        }
        const test::ToneFit fit = test::FitTone(heard, 440);
        EXPECT_NEAR(fit.amplitude, 10000, 2) << rate;
        EXPECT_LT(fit.worstError, 2) << rate;
    }
}

TEST_F(Audio, AResampledSoundIsHeardWholeAndLeavesNothingBehind) {
    for (const uint32_t rate : {100, 22050, 200000}) {
        const auto buffer = Playing(m_pMixer, std::vector<int16_t>(rate / 10, 1000), 1, false, rate);
        double sum = 0;
        while (buffer->GetStatus().playing) {
            for (const int16_t sample : m_Audio.Pull(10).left) sum += sample;
        }
        // A tenth of a second is 4410 output frames of 1000 at every rate. The tolerance is two
        // frames' worth, so the tail must come out before the sound counts as ended.
        EXPECT_NEAR(sum, 4410 * 1000, 2000) << rate;

        buffer->SetPosition(0);
        buffer->Play(true);
        m_Audio.Pull(20000);
        std::ranges::fill(buffer->Lock(0, buffer->Size()).value()[0], 0);
        buffer->Unlock();
        // The jump must also drop what the resampler has already read, or some of the old 1000s
        // would still be heard.
        buffer->SetPosition(0);
        EXPECT_THAT(m_Audio.Pull(500).left, Each(0)) << rate;
    }
}

// In small blocks and in blocks of their own.
size_t AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The device's thread must never wait for the allocator, not even for the first pull, after a jump, or
// while a sound that was cut off sinks away.
TEST_F(Audio, PullsWithoutAllocating) {
    std::vector<std::unique_ptr<AudioBuffer>> buffers;
    for (const uint32_t rate : {100, 8000, 32000, 44100, 48000, 200000}) {
        for (const int channels : {1, 2}) {
            const std::vector<int16_t> tone = test::Tone(440, rate, rate / 4 + 1, channels);
            buffers.push_back(Playing(m_pMixer, tone, channels, true, rate));
        }
    }
    m_Audio.Pull(1);
    // Cuts off a playing sound, so that the pulls below also have to fade it out.
    buffers.pop_back();

    std::vector<int16_t> samples(2 * 3000);
    const size_t allocated = AllocatedBytes();
    for (const size_t frames : {1, 1024, 7, 3000, 1025}) {
        // Pulls straight into memory reserved before the count, since a Recording has vectors of
        // its own.
        m_pMixer->Pull(std::span(samples).first(2 * frames));
        // With 11 buffers left, a pull of 3000 frames makes buffer 8 jump and stops buffer 9.
        buffers[frames % buffers.size()]->SetPosition(0);
        buffers[(frames + 1) % buffers.size()]->Stop();
    }
    EXPECT_EQ(AllocatedBytes(), allocated);
}

TEST(Resampler, AddsLessNoiseThanSixteenBitsCanShow) {
    for (const uint32_t rate : {22050, 32000, 48000}) {
        const auto resampler = Resampler::Create(1, rate);
        // Kept outside the reader, so the sine goes on without a break from one read to the next.
        size_t frame = 0;
        const auto read = [&](Mixer::Block& block, size_t count) {
            for (size_t i = 0; i < count; ++i)
                block[0][i] = std::sin(2 * std::numbers::pi * 1000 * frame++ / rate);
        };
        Mixer::Block block;
        resampler->Fill(block, 882, read);
        // The first block holds the start of the sound; the second is measured. Its 882 frames are
        // 20 whole periods of 1000 Hz.
        resampler->Fill(block, 882, read);
        const test::ToneFit fit = test::FitTone(std::span<const float>(block[0]).first(882), 1000);
        // One step of sixteen bits lies about 96 dB below full range, so an error 109 dB down is
        // well under it.
        EXPECT_GT(20 * std::log10(fit.amplitude / fit.worstError), 109) << rate;
    }
}

TEST(AudioDevice, PlaysTheMixExactly) {
    const test::TempFolder folder;
    const test::ScopedVariable driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", "mix.raw");
    const std::vector<int16_t> tone = test::Tone(440, 44100, 3000, 2);
    {
        const auto buffer = Playing(OpenAudioDevice(), tone, 2, false);
        // A second sound of pure silence shares the output and must not change a bit of it.
        const auto sharer = Playing<int16_t>(OpenAudioDevice(), {0}, 1, false);
        // Waits 20 seconds at most, so a stalled device fails the test instead of hanging it.
        for (int wait = 0; wait < 2000 && buffer->GetStatus().playing; ++wait) Sleep(10);
    }
    const std::string_view expected(reinterpret_cast<const char*>(tone.data()), 2 * tone.size());
    // Searches the whole file, because silence may surround the tone.
    EXPECT_NE(folder.ReadText("mix.raw").find(expected), std::string::npos);
}

TEST(AudioDevice, ItsAbsenceIsReportedOnce) {
    const test::ScopedVariable driver("SDL_AUDIODRIVER", "none such");
    test::TroubleCapture trouble;
    EXPECT_EQ(OpenAudioDevice(), nullptr);
    EXPECT_EQ(OpenAudioDevice(), nullptr);
    EXPECT_THAT(trouble.Take(), ElementsAre(testing::HasSubstr("audio device")));
}

}  // namespace
}  // namespace miravune::host
