/*
 * Checks a player whose volume and pan can glide, against a clock and a mixer that the tests move
 * by hand. The fixture writes a sound of steady level 10000, so a recorded sample tells the gain
 * at that moment, and the tests compare levels, scales and the playing state after exact spans of
 * time. Fades move in steps of 15 ms, and the expected numbers rest on that. The last test runs in
 * real time instead: two threads call one player while a third pulls the mixer.
 */
#include "sound/player/fade_sound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>
#include <thread>

#include "sound/device/direct_sound.h"
#include "support/sound/sound_test.h"

namespace miravune {
namespace {

using testing::ElementsAre;

// The sign of a scale does not count for volume, and 1500 is cut to 1000. Pan follows the volume
// curve from the other end: 999 gives 8996 because volume scale 1 is -8996.
TEST(SoundScale, FollowsItsCurvesThereAndBack) {
    const std::pair<int, int> volumes[] = {{0, -10000}, {1, -8996}, {50, -4308},   {500, -1001}, {800, -322},
                                           {999, -1},   {1000, 0},  {-500, -1001}, {1500, 0}};
    for (const auto& [scale, volume] : volumes) EXPECT_EQ(VolumeFromScale(scale), volume) << scale;
    const std::pair<int, int> pans[] = {{0, 0},        {1, 1},      {100, 152},
                                        {-500, -1001}, {999, 8996}, {-1000, -10000}};
    for (const auto& [scale, pan] : pans) EXPECT_EQ(PanFromScale(scale), pan) << scale;

    for (int scale = -1000; scale <= 1000; ++scale) {
        ASSERT_EQ(ScaleFromVolume(VolumeFromScale(scale)), std::abs(scale));
        ASSERT_EQ(ScaleFromPan(PanFromScale(scale)), scale);
    }
    // These lie between two steps. The volume goes up to 1 rather than down to the silent 0, while
    // the pan goes out to its end.
    EXPECT_EQ(ScaleFromVolume(-9999), 1);
    EXPECT_EQ(ScaleFromPan(-9999), -1000);
}

class FadeSound : public test::SoundTest {
protected:
    void Open(int milliseconds) {
        WriteLevel("a.wav", milliseconds, 10000);
        ASSERT_TRUE(m_Player.Open("a.wav"));
    }

    // The levels in the order they are heard, each once however long it lasts.
    static std::vector<int16_t> Levels(std::vector<int16_t> samples) {
        // Only neighbours are merged, so a level that comes back later shows again: 0, 0, 998, 0
        // gives 0, 998, 0.
        samples.erase(std::unique(samples.begin(), samples.end()), samples.end());
        return samples;
    }

    CFadeSound m_Player;
};

TEST_F(FadeSound, StartsNothingWhileClosed) {
    EXPECT_FALSE(m_Player.PlayTimes(2) || m_Player.PlayFadeIn(0, 10) || m_Player.FadeOutStop(10) ||
                 m_Player.FadeVolume(1, 10) || m_Player.FadePan(1, 10) || m_Player.SetVolumeScale(1));
    EXPECT_EQ(m_Player.GetVolumeScale(), 0);
}

// Scales 250, 500 and 750 are -20.02, -10.01 and -4.15 dB.
TEST_F(FadeSound, FadesAreHeardStepByStep) {
    for (const int length : {100, 2500}) {
        Open(length);
        // A count of 0 plays without end, so the 100 ms sound is still heard after 200 ms. 60 ms
        // make four steps, the third to scale 750, where -4.15 dB turns 10000 into 6202.
        m_Player.PlayFadeIn(0, 60);
        EXPECT_THAT(Levels(m_Audio.Record(200).left), ElementsAre(0, 998, 3159, 6202, 10000));

        m_Player.FadePan(-500, 30);
        const test::Recording panned = m_Audio.Record(100);
        EXPECT_THAT(Levels(panned.left), ElementsAre(10000));
        EXPECT_THAT(Levels(panned.right), ElementsAre(10000, 6202, 3159));

        m_Player.FadeOutStop(30);
        const std::vector<int16_t> fading = Levels(m_Audio.Record(100).left);
        // The first of two steps brings 3159 and the second stops the sound. The mixer then lets
        // it die away over kReleaseFrames samples, each with a level of its own.
        ASSERT_EQ(fading.size(), 2 + host::Mixer::kReleaseFrames);
        EXPECT_THAT((std::array{fading[0], fading[1], fading.back()}), ElementsAre(10000, 3159, 0));
        EXPECT_FALSE(m_Player.IsPlaying());
    }
}

TEST_F(FadeSound, AFadeKeepsItsScheduleAndIsHeldByAPause) {
    Open(100);
    m_Player.SetVolumeScale(800);
    // 2000 ms make 133 steps. The pause comes after 66 of them, at 990 ms, and the 10 ms begun
    // towards the next are lost, so the other 67 take 1005 ms from Replay.
    m_Player.PlayFadeIn(0, 2000);
    m_Clock.Advance(1000);
    m_Player.Pause();
    m_Clock.Advance(5000);
    m_Player.Replay();
    m_Clock.Advance(1004);
    EXPECT_EQ(m_Player.GetVolumeScale(), 800 * 132 / 133);
    m_Clock.Advance(1);
    EXPECT_EQ(m_Player.GetVolume(), -322);

    // Even a fade of 0 ms does not stop the sound within the call.
    m_Player.FadeOutStop(0);
    m_Clock.Advance(24);
    EXPECT_TRUE(m_Player.IsPlaying());
    m_Clock.Advance(1);
    EXPECT_FALSE(m_Player.IsPlaying());
}

TEST_F(FadeSound, ANewSettingEndsItsOwnFadeAndAPendingStopHappensAtOnce) {
    Open(100);
    m_Player.Play(true);
    m_Player.FadeVolume(0, 100);
    m_Player.FadePan(1000, 100);
    // This ends the volume fade alone; the pan fade started beside it still reaches 1000.
    m_Player.SetVolumeScale(700);
    m_Clock.Advance(200);
    EXPECT_EQ(m_Player.GetVolumeScale(), 700);
    EXPECT_EQ(m_Player.GetPanScale(), 1000);
    m_Player.FadePan(0, 100);
    m_Player.SetPanScale(-300);
    m_Clock.Advance(200);
    EXPECT_EQ(m_Player.GetPanScale(), -300);

    m_Player.FadeOutStop(100);
    // The stop that was pending is carried out here, before the new start, so it cannot cut off
    // the new playing later.
    m_Player.Play(true);
    m_Clock.Advance(200);
    EXPECT_TRUE(m_Player.IsPlaying());
    m_Player.FadeOutStop(100);
    m_Player.SetVolume(0);
    EXPECT_FALSE(m_Player.IsPlaying());

    m_Player.Play(true);
    m_Player.FadeOutStop(100);
    m_Player.FadeVolume(500, 100);
    EXPECT_FALSE(m_Player.IsPlaying());
}

TEST_F(FadeSound, IsHeardAsOftenAsAskedAndBackToBack) {
    for (const auto& [length, count] : {std::pair{10, 3}, {300, 1}, {300, 3}, {2000, 2}}) {
        Open(length);
        m_Player.PlayTimes(count);
        // 12 ms more for each time leave room for the end: 10 ms three times is recorded for 66
        // ms, of which exactly 30 ms must be at full level.
        const test::Recording heard = m_Audio.Record(count * (length + 12));
        EXPECT_EQ(std::ranges::count(heard.left, 10000), count * static_cast<int>(Frames(length))) << length;
        EXPECT_THAT(m_Audio.Record(50).left, testing::Each(0)) << length;
    }
}

TEST_F(FadeSound, EffectsEndWithTheirPlayer) {
    WriteLevel("b.wav", 10, 10000);
    auto player = std::make_unique<CFadeSound>();
    player->Open("b.wav");
    player->PlayFadeIn(100, 1000);
    player->FadePan(1000, 1000);
    m_Audio.FollowClock();
    m_Clock.Advance(100);
    // Both fades and most of the 100 repeats are still to come here, and must not reach the player
    // once it is gone.
    player.reset();
    m_Clock.Advance(100);
    EXPECT_THAT(m_Audio.Pull(100).right, testing::Each(0));
}

// In real time, for the thread sanitizer; elsewhere it finds deadlocks and crashes.
TEST(FadeSoundRace, EveryCallMayMeetTheTimerTheStreamAndTheMixer) {
    const test::TempFolder folder;
    // 40 frames at 8000 Hz last 5 ms and are loaded whole; 16000 last two seconds, just enough to
    // be streamed.
    folder.Write("short.wav", pack::EncodeWave(test::Tone(100, 8000, 40), 1, 8000));
    folder.Write("long.wav", pack::EncodeWave(test::Tone(100, 8000, 16000), 1, 8000));
    test::ManualAudio audio;
    test::TestApp app;
    const CSoundDevice device;
    CFadeSound player;

    const std::function<void()> calls[] = {
        [&] { player.Open("short.wav"); },
        [&] { player.Open("long.wav"); },
        [&] { player.Open("long.wav") && player.Play(true); },
        [&] { player.Play(false, 1990); },
        [&] { player.PlayTimes(3); },
        [&] { player.PlayFadeIn(2, 15); },
        [&] { player.FadeOutStop(0); },
        [&] { player.FadePan(500, 30); },
        [&] { player.SetVolumeScale(500); },
        [&] { player.Pause(); },
        [&] { player.Replay(); },
        [&] { player.Stop(); },
        [&] { player.Close(); },
        [&] { player.IsPlaying() && player.SetPosition(player.GetPosition()); },
        [&] { audio.Mixer()->LoseBuffers(); },
        [&] { host::Sleep(12); },
        [&] { host::Sleep(12); },
    };
    const auto race = [&](unsigned seed) {
        std::minstd_rand random(seed);
        for (int i = 0; i < 400; ++i) calls[random() % std::size(calls)]();
    };
    const std::jthread mixer([&](std::stop_token stop) {
        for (; !stop.stop_requested(); host::Sleep(1)) audio.Pull(256);
    });
    std::jthread rival(race, 1);
    race(2);
    // Joined by hand, since the checks below need the player to themselves while the mixer thread
    // goes on pulling.
    rival.join();

    ASSERT_TRUE(player.Open("long.wav") && player.PlayFadeIn(0, 1000));
    host::Sleep(12);
    CDirectSoundManager::GetInstance().Finalize(app.GetHWnd());
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace miravune
