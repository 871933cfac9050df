/*
 * Checks how sounds open, play, pause, seek, loop and survive lost buffers, on a mixer which the
 * tests drive. A counter file holds its own time in milliseconds as sample values, so what
 * HearAfter returns tells which place of the sound is being heard. Sounds under two seconds are
 * loaded whole and longer ones are streamed; the two differ in how they seek, stop and end, so
 * several tests run on both sides of that limit. Steady tones serve where a dropped or doubled
 * frame must show.
 */
#include "support/sound/sound_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/audio/audio_device.h"
#include "sound/device/direct_sound.h"
#include "sound/device/sound_config.h"
#include "sound/device/sound_registry.h"
#include "sound/player/wave_sound.h"
#include "support/host/trouble_capture.h"

namespace miravune {
namespace {

using testing::Each;

class Sound : public test::SoundTest {
protected:
    // The settings outlive the temporary objects they are made through, so a test that changed
    // them would otherwise change the tests after it.
    ~Sound() override {
        CSoundConfig().SetFrequencyControl(false);
        CSoundConfig().SetGlobalFocus(true);
    }

    void OpenCounter(int milliseconds) {
        WriteCounter("a.wav", milliseconds);
        ASSERT_TRUE(m_Sound.Open("a.wav"));
    }

    CDirectSoundManager& m_Manager = CDirectSoundManager::GetInstance();
    CWaveSound m_Sound;
};

TEST_F(Sound, AWindowHasOneDeviceWhichClosesItsSounds) {
    EXPECT_EQ(CAppManager::GetSoundDevice(), &m_Device);
    // The fixture has already set up this window, and a second device for it is refused.
    EXPECT_FALSE(m_Manager.Initialize(m_App.GetHWnd()));
    OpenCounter(3000);
    m_Sound.Play(true);
    EXPECT_EQ(m_Sound.GetFileName(), "a.wav");
    EXPECT_EQ(HearAfter(10), 10);

    m_Manager.Finalize(m_App.GetHWnd());
    EXPECT_EQ(HearAfter(10), 0);
    EXPECT_FALSE(m_Sound.Play(true));
    EXPECT_EQ(m_Sound.GetFileName(), "");

    // With no audio device there is nothing to initialize, and a sound cannot open even though its
    // file is still there.
    host::ReplaceAudioDevice(nullptr);
    EXPECT_FALSE(m_Manager.Initialize(m_App.GetHWnd()));
    EXPECT_FALSE(m_Sound.Open("a.wav") || m_Sound.IsOpen());
}

TEST_F(Sound, AFailedOpenLeavesItClosed) {
    test::TroubleCapture trouble;
    // Six channels are more than a sound takes. This refusal is reported as trouble, while a
    // missing file fails silently, so one message is expected for the two names.
    m_Folder.Write("surround.wav", pack::EncodeWave(std::vector<int16_t>(6000), 6, 8000));
    for (const char* name : {"missing.wav", "surround.wav"}) {
        // A good sound is open before each failure, so the test also shows that a failed Open does
        // not leave the old one playable.
        OpenCounter(10);
        EXPECT_FALSE(m_Sound.Open(name) || m_Sound.IsOpen() || m_Sound.Play(false)) << name;
    }
    EXPECT_THAT(trouble.Take(), testing::ElementsAre(testing::HasSubstr("surround.wav")));
    m_Sound.SetHWnd(nullptr);
    EXPECT_FALSE(m_Sound.Open("a.wav"));
}

TEST_F(Sound, ABufferTellsLossFromFailure) {
    CDirectSoundBuffer buffer(m_Manager.Get(m_App.GetHWnd()));
    ISoundBuffer::Regions regions;
    ISoundBuffer::Status status;
    // A missing format and a size of zero are both refused, and a buffer that was never created
    // answers Failed rather than Lost.
    EXPECT_FALSE(buffer.Create(nullptr, 4) || buffer.Create(&host::Mixer::kFormat, 0));
    EXPECT_EQ(buffer.Play(true), BufferResult::Failed);
    ASSERT_TRUE(buffer.Create(&host::Mixer::kFormat, 16));
    // One byte more than the buffer holds.
    EXPECT_EQ(buffer.Lock(0, 17, regions), BufferResult::Failed);

    m_Audio.Mixer()->LoseBuffers();
    // While losses last, Restore itself answers Lost, so a caller cannot take one call to it as
    // the cure.
    m_Audio.Mixer()->SetLossesLast(true);
    EXPECT_THAT((std::array{buffer.Play(true), buffer.Lock(0, 4, regions), buffer.GetStatus(status),
                            buffer.Restore()}),
                Each(BufferResult::Lost));
    m_Audio.Mixer()->SetLossesLast(false);
    EXPECT_EQ(buffer.Restore(), BufferResult::Done);
    EXPECT_EQ(buffer.Play(true), BufferResult::Done);
}

TEST_F(Sound, TheConfigurationDecidesWhatABufferCanDo) {
    OpenCounter(1000);
    EXPECT_FALSE(m_Sound.SetFrequency(22050));
    m_Sound.Play(false);
    m_App.Desktop().SetFocus(false);
    m_App.Pump();
    EXPECT_EQ(HearAfter(10), 10);

    // A buffer gets its abilities when its sound is opened, so the file is opened again after the
    // settings change.
    CSoundConfig().SetFrequencyControl(true);
    CSoundConfig().SetGlobalFocus(false);
    OpenCounter(1000);
    EXPECT_TRUE(m_Sound.SetFrequency(88200));
    m_Sound.Play(false);
    // Without focus the sound is silent but goes on. At double speed it covers 200 ms here and 200
    // ms more below, which makes 400.
    EXPECT_EQ(HearAfter(100), 0);
    m_App.Desktop().SetFocus(true);
    m_App.Pump();
    EXPECT_NEAR(HearAfter(100), 400, 2);

    // The primary buffer scales the whole mix. -2000 is -20 dB, a tenth: the counter stands at 600
    // after 300 ms at double speed, and is heard as 60.
    m_Manager.Get(m_App.GetHWnd())->GetPrimaryBuffer()->SetVolume(-2000);
    EXPECT_EQ(HearAfter(100), 60);
}

TEST_F(Sound, AStreamBeginsAtTwoSecondsAndItsSeeksAreHeardLate) {
    // One millisecond below the limit, so loaded whole: the seek is heard at once.
    OpenCounter(1999);
    m_Sound.Play(true);
    HearAfter(100);
    m_Sound.SetPosition(1000);
    EXPECT_EQ(HearAfter(10), 1010);

    OpenCounter(2000);
    m_Sound.Play(true);
    HearAfter(100);
    m_Sound.SetPosition(1000);
    // What was already buffered is heard first. The old place runs on from 100 to 2000 ms, and
    // only then does 1000 follow, so 2010 ms after the start the counter is at 1010.
    EXPECT_EQ(HearAfter(10), 110);
    EXPECT_EQ(HearAfter(1900), 1010);
}

TEST_F(Sound, AWholeFileSoundKeepsItsPlaceUnlessItIsStoppedWhilePlaying) {
    OpenCounter(500);
    m_Sound.Play(false, 100);
    HearAfter(100);
    EXPECT_FALSE(m_Sound.Replay());
    EXPECT_TRUE(m_Sound.Pause());
    EXPECT_FALSE(m_Sound.Pause());
    // The sound is paused, not playing, when it is stopped, so its place stays at 200; yet Replay
    // no longer takes it up.
    EXPECT_TRUE(m_Sound.Stop());
    EXPECT_FALSE(m_Sound.Replay());
    EXPECT_EQ(m_Sound.GetPosition(), 200);

    m_Sound.Play(false, 400);
    HearAfter(200);
    // A whole-file sound that has run out stays at its end, where a stream goes back to 0.
    EXPECT_EQ(m_Sound.GetPosition(), 500);
}

TEST_F(Sound, AShortOggLoopsWithEveryOneOfItsFrames) {
    // Its length in seconds times the bytes per second falls just short of a whole number.
    size_t frames = 2000;
    while (static_cast<size_t>(static_cast<double>(frames) / 44100 * 176400) == 4 * frames) ++frames;
    m_Folder.Write("a.ogg", pack::EncodeOggVorbis(test::Tone(440, 44100, frames, 2), 2, 44100));
    ASSERT_TRUE(m_Sound.Open("a.ogg"));
    m_Sound.Play(true);
    const test::Recording first = m_Audio.Pull(frames);
    // Two silent passes would be equal as well, so the first must be seen to hold the tone.
    EXPECT_GT(std::ranges::max(first.left), 9000);
    EXPECT_TRUE(first.left == m_Audio.Pull(frames).left);
}

TEST_F(Sound, AStreamedToneLoopsAtItsPitchWithoutABreak) {
    // Both files last 2.2 s, which is 968 whole periods of 440 Hz, so the end joins the beginning
    // smoothly.
    m_Folder.Write("a.wav", pack::EncodeWave(test::Tone(440, 48000, 105600, 2), 2, 48000));
    m_Folder.Write("a.ogg", pack::EncodeOggVorbis(test::Tone(440, 22050, 48510), 1, 22050, 1.0f));

    // One frame dropped or doubled would stray by 300 or more.
    for (const auto& [name, tolerance] : {std::pair{"a.wav", 2}, {"a.ogg", 200}}) {
        ASSERT_TRUE(m_Sound.Open(name));
        m_Sound.Play(true);
        m_Audio.Record(100);
        const test::ToneFit fit = test::FitTone(m_Audio.Record(5000).left, 440);
        EXPECT_NEAR(fit.amplitude, 10000, tolerance) << name;
        EXPECT_LT(fit.worstError, tolerance) << name;
        // 5100 ms have been played, and two full rounds of 2200 ms leave 700.
        EXPECT_NEAR(m_Sound.GetPosition(), 700, 2) << name;
    }
}

// A sound keeps the rate and channels of the first stream of a chain, so it ends where they change: what
// follows would be heard at the wrong speed.
TEST_F(Sound, AChainedOggEndsWhereItsRateOrChannelsChange) {
    test::TroubleCapture trouble;
    // The first is loaded whole, the second streamed. Either holds a whole number of periods, so a loop goes
    // on without a break.
    for (const auto& [length, at] : {std::pair{500, "0.500 s"}, {2500, "2.500 s"}}) {
        const std::vector<int16_t> first = test::Tone(440, 44100, Frames(length), 2);
        const std::vector<int16_t> slower = test::Tone(440, 22050, 22050, 2);
        const std::vector<int16_t> mono = test::Tone(440, 44100, 44100, 1);
        const std::vector<int16_t> alike = test::Tone(440, 44100, 44100, 2);
        const struct {
            const char* name;
            pack::OggLink second;
            std::string change;
        } cases[] = {
            {"slower.ogg", {slower, 2, 22050}, "to 22050 Hz with 2 channels"},
            {"mono.ogg", {mono, 1, 44100}, "to 44100 Hz with 1 channel"},
            {"alike.ogg", {alike, 2, 44100}, ""},
        };
        for (const auto& [name, second, change] : cases) {
            SCOPED_TRACE(testing::Message() << name << " after " << length << " ms");
            m_Folder.Write(name, pack::EncodeChainedOggVorbis({{first, 2, 44100}, second}, 1.0f));
            ASSERT_TRUE(m_Sound.Open(name));
            // A second stream of the same format adds its 1000 ms; otherwise the sound ends with
            // the first, and so does its length.
            const int played = change.empty() ? length + 1000 : length;
            EXPECT_EQ(m_Sound.GetLength(), played);

            m_Sound.Play(true);
            // Two full rounds fitted to a single tone, so a gap at the link or at the loop would
            // show as an error.
            const test::ToneFit looped = test::FitTone(m_Audio.Record(2 * played).left, 440);
            EXPECT_NEAR(looped.amplitude, 10000, 200);
            EXPECT_LT(looped.worstError, 200);

            m_Sound.Play(false);
            // This stops 100 ms before the end, so that the position can be read while the sound
            // still plays.
            const test::ToneFit once = test::FitTone(m_Audio.Record(played - 100).left, 440);
            EXPECT_NEAR(once.amplitude, 10000, 200);
            EXPECT_LT(once.worstError, 200);
            EXPECT_NEAR(m_Sound.GetPosition(), played - 100, 2);
            m_Audio.Record(100);
            m_Audio.Pull(host::Mixer::kReleaseFrames);
            EXPECT_THAT(m_Audio.Record(1000).left, Each(0));
            EXPECT_FALSE(m_Sound.IsPlaying());

            if (change.empty()) {
                EXPECT_THAT(trouble.Take(), testing::IsEmpty());
            } else {
                // Exactly one message is expected, although looping and the second playing both
                // come to the same end again.
                EXPECT_THAT(trouble.Take(),
                            testing::ElementsAre("miravune: " + std::string(name) +
                                                 ": changes its rate or channels at " + at + " (" + change +
                                                 ", from 44100 Hz with 2 channels), and is "
                                                 "played only up to there"));
            }
        }
    }
}

TEST_F(Sound, AStreamPlaysEverySampleOnceAndThenRewinds) {
    // Lengths at and around whole seconds, a start shortly before the end, and a start at the end
    // itself, which must play nothing and yet count as playing until the mixer has run.
    for (const auto& [length, start] :
         {std::pair{2000, 0}, {3000, 0}, {3010, 0}, {2500, 2400}, {2500, 2500}}) {
        SCOPED_TRACE(testing::Message() << length << " from " << start);
        // In 8-bit sound 128 is silence, so 129 is one step above it and is heard as 256.
        m_Folder.Write(
            "a.wav", pack::EncodeWave(MakePcmFormat(1, 44100, 8), std::vector<uint8_t>(Frames(length), 129)));
        ASSERT_TRUE(m_Sound.Open("a.wav"));
        m_Sound.Play(false, start);
        EXPECT_TRUE(m_Sound.IsPlaying());
        EXPECT_THAT(m_Audio.Record(length - start).left, Each(256));
        // The release begins below the full level, so a single sample too many at 256 would fail
        // here.
        EXPECT_THAT(m_Audio.Pull(host::Mixer::kReleaseFrames).left, Each(testing::Lt(256)));
        EXPECT_THAT(m_Audio.Record(20).left, Each(0));
        EXPECT_FALSE(m_Sound.IsPlaying());
        EXPECT_EQ(m_Sound.GetPosition(), 0);
    }
}

TEST_F(Sound, AStreamStoppedBeforeItsThreadHasBegunStaysSilent) {
    OpenCounter(3000);
    // Nothing is pulled between Play and the halt. Pause comes last because the Replay below needs
    // a paused sound, with its place at 1000.
    for (const auto halt : {&IWaveSound::Stop, &IWaveSound::Pause}) {
        m_Sound.Play(true, 1000);
        EXPECT_TRUE((m_Sound.*halt)());
        EXPECT_EQ(HearAfter(100), 0);
        EXPECT_FALSE(m_Sound.IsPlaying());
    }
    m_Sound.Replay();
    EXPECT_EQ(HearAfter(10), 1010);
    // Nothing is paused any more, so this starts the stream again from 0.
    m_Sound.Replay();
    EXPECT_EQ(HearAfter(10), 10);
}

// The parameter is the length of a whole-file or a streamed sound.
class EitherSound : public Sound, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { OpenCounter(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(, EitherSound, testing::Values(1000, 3500));

TEST_P(EitherSound, GoesOnFromAPauseAndKeepsLooping) {
    EXPECT_EQ(m_Sound.GetLength(), GetParam());
    // Playing stands 100 ms before the end when it is paused. The silent 100 ms do not count, so
    // the 150 ms after Replay finish the round and reach 50 in the next.
    m_Sound.Play(true, GetParam() - 300);
    HearAfter(200);
    m_Sound.Pause();
    m_Sound.Pause();
    EXPECT_EQ(HearAfter(100), 0);
    EXPECT_TRUE(m_Sound.IsPaused() && !m_Sound.IsPlaying());
    EXPECT_TRUE(m_Sound.Replay());
    EXPECT_EQ(HearAfter(150), 50);
    EXPECT_TRUE(m_Sound.IsLoop() && !m_Sound.IsPaused());
    m_Sound.Stop();
    EXPECT_EQ(m_Sound.GetPosition(), 0);
}

TEST_P(EitherSound, ComesBackFromALossAsItWas) {
    m_Sound.SetVolume(-2000);
    m_Sound.SetPan(-500);
    m_Sound.Play(true);
    HearAfter(300);
    m_Audio.Mixer()->LoseBuffers();
    EXPECT_TRUE(m_Sound.IsPlaying());
    // 400 ms at -20 dB are heard as 40, so both the place and the volume came back. The pan to the
    // left does not lower this reading.
    EXPECT_EQ(HearAfter(100), 40);
    EXPECT_EQ(m_Sound.GetPan(), -500);

    m_Sound.Pause();
    m_Audio.Mixer()->LoseBuffers();
    // Restoring must not start a sound that was paused. It goes on from 400 once Replay is called,
    // and 500 is heard as 50.
    RestoreAllSounds(m_Manager.Get(m_App.GetHWnd()));
    EXPECT_EQ(HearAfter(100), 0);
    EXPECT_TRUE(m_Sound.Replay() && m_Sound.IsLoop());
    EXPECT_EQ(HearAfter(100), 50);

    m_Audio.Mixer()->LoseBuffers();
    EXPECT_TRUE(m_Sound.Play(false, 600));
    EXPECT_EQ(HearAfter(100), 70);
}

TEST_P(EitherSound, GivesUpOnALossThatLasts) {
    m_Sound.Play(true);
    HearAfter(10);
    m_Audio.Mixer()->SetLossesLast(true);
    m_Audio.Mixer()->LoseBuffers();
    // The sound gives up its buffer for good, after which even its length reads as 0.
    EXPECT_FALSE(m_Sound.IsPlaying() || m_Sound.Play(true) || m_Sound.Stop());
    EXPECT_EQ(m_Sound.GetLength(), 0);
}

TEST_F(Sound, AStreamMendsFourLossesByItself) {
    OpenCounter(3000);
    m_Sound.Play(true);
    // Nothing calls the sound within the loop, so the mending is the stream's own work. The place
    // does not move while the clock runs on after a loss, so each round adds just 100; the fifth
    // loss is not mended.
    for (const int expected : {100, 200, 300, 400, 500, 0}) {
        EXPECT_EQ(HearAfter(100), expected);
        m_Audio.Mixer()->LoseBuffers();
        m_Clock.Advance(50);
    }
    EXPECT_FALSE(m_Sound.IsPlaying());
}

}  // namespace
}  // namespace miravune
