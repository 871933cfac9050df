/*
 * Runs sound commands in a scenario and checks which of the 30 channels sound, what the game
 * variables keep of them, and how loud the test's tone comes out. A number given to a music
 * command is the channel itself, while effects count from channel 10. `Pause` puts a line after a
 * group of commands, so that `Play` and `NextLine` can stop behind one group at a time and the
 * test can look and listen there.
 */
#include <climits>

#include "game/story/sound_channels.h"
#include "support/game/story_test.h"

namespace miravune {
namespace {

using testing::ElementsAre;

class SoundCommands : public test::StoryTest {
protected:
    SoundCommands() { WriteSound("a.wav"); }

    void Pause() { scenario.Text("", "."); }
    CSoundChannels& Channels() const { return *Story().m_pSoundChannels; }

    std::vector<int> Playing() const {
        std::vector<int> playing;
        for (int channel = 0; channel < CSoundChannels::kCount; ++channel) {
            if (Channels().IsPlaying(channel)) playing.push_back(channel);
        }
        return playing;
    }

    // The peak of the test's tone on a player with this volume scale.
    static double PeakAt(int scale) { return kLoud * std::pow(10, VolumeFromScale(scale) / 2000.0); }
};

TEST_F(SoundCommands, OnlyLoopingSoundsAreKeptForALoadedGame) {
    Folder().Write("cfg/soundview.txt", "2,a.wav\n");
    scenario.PlayBgm(3, "a.wav", {.volume = 55, .pan = -20});
    scenario.PlaySe(2, "a.wav", 1);
    scenario.PlaySe(4, "a.wav", 3);
    scenario.PlaySe(9, "a.wav", scenario.kLoop);
    // A number beyond its bank reaches into the next.
    scenario.PlaySe(11, "a.wav", scenario.kLoop);
    // -11 and 20 would be channels -1 and 30, one step outside the range at either end, and adding
    // 10 to INT_MAX would overflow.
    for (const int nowhere : {-11, 20, INT_MAX}) scenario.PlaySe(nowhere, "a.wav", scenario.kLoop);
    Pause();
    Play();
    EXPECT_THAT(Playing(), ElementsAre(3, 12, 14, 19, 21));
    // One variable holds the loop bits of ten channels: 19 is bit 9 of the second, 21 is bit 1 of
    // the third. Channels 12 and 14 play a limited number of times and have no bit.
    EXPECT_EQ(Var(GameVariable::LoopingChannels), 1 << 3);
    EXPECT_EQ(Var(GameVariable::LoopingChannels + 1), 1 << 9);
    EXPECT_EQ(Var(GameVariable::LoopingChannels + 2), 1 << 1);
    EXPECT_EQ(Var(GameVariable::ChannelVolume + 3), 55);
    EXPECT_EQ(Var(GameVariable::ChannelPan + 3), -20);
    EXPECT_EQ(App().Var(GameString::ChannelFile + 12), "a.wav");
    EXPECT_TRUE(App().IsUnlocked(ConfigItem::MusicHeard, 2));
    const CSaveData saved = App().m_GameVars;

    RunFrames(24);
    EXPECT_THAT(Playing(), ElementsAre(3, 14, 19, 21));
    RunFrames(20);
    EXPECT_THAT(Playing(), ElementsAre(3, 19, 21));

    // The save has no loop on channel 12, so loading has to stop it as well as start the others.
    Channels().Play(12, CSoundChannels::kForever);
    Restore(saved);
    EXPECT_THAT(Playing(), ElementsAre(3, 19, 21));
    EXPECT_EQ(Var(GameVariable::LoopingChannels + 1), 1 << 9);
    EXPECT_LT(Listen().left, kLoud / 10);
}

TEST_F(SoundCommands, EachStopReachesItsOwnChannels) {
    // Each round starts the same five channels and sends one stop with number 1. For StopSe that
    // is channel 11; channel 29 lies beyond both banks, so it ends only with StopAllSound and
    // Clear.
    const struct {
        ScenarioCommandType::Value type;
        std::vector<int> left;
    } kCases[] = {
        {ScenarioCommandType::StopBgm, {9, 11, 19, 29}}, {ScenarioCommandType::StopSe, {1, 9, 19, 29}},
        {ScenarioCommandType::StopAllBgm, {11, 19, 29}}, {ScenarioCommandType::StopAllSe, {1, 9, 29}},
        {ScenarioCommandType::StopAllSound, {}},         {ScenarioCommandType::Clear, {}},
    };
    for (const auto& [type, left] : kCases) {
        for (const int channel : {1, 9, 11, 19, 29}) scenario.PlayBgm(channel, "a.wav");
        scenario.Add(type, {1, 0});
        Pause();
    }
    // `NextLine` runs after the last case too and needs a further line to go to.
    Pause();
    Play();
    for (const auto& [type, left] : kCases) {
        EXPECT_EQ(Playing(), left) << type;
        NextLine();
    }
    EXPECT_EQ(Var(GameVariable::LoopingChannels), 0);
}

TEST_F(SoundCommands, VolumeAndPanAreSetOrFadedAndScaledByTheSetting) {
    scenario.PlayBgm(0, "a.wav", {.volume = 55});
    Pause();
    scenario.BgmVolume(0, 100, 1000);
    scenario.BgmPan(0, -100);
    Pause();
    scenario.StopBgm(0, 500);
    Pause();
    scenario.PlaySe(0, "a.wav", scenario.kLoop, {.fadeIn = 500});
    scenario.SePan(0, 100, 500);
    Pause();
    scenario.SeVolume(0, 30);
    Pause();

    Play();
    // On a scale up to 1000, volume 55 under the usual music setting of 80 makes 55 * 80 / 10 =
    // 440.
    EXPECT_NEAR(Listen().left, PeakAt(440), 30);
    NextLine();
    EXPECT_LT(Listen().left, PeakAt(550));
    // The variable takes the target at once, while the sound is still on its way there.
    EXPECT_EQ(Var(GameVariable::ChannelVolume), 100);
    RunFrames(70);
    EXPECT_NEAR(Listen().left, PeakAt(800), 30);
    EXPECT_LT(Listen().right, 10);
    App().Config(ConfigItem::MusicVolume) = 100;
    App().ApplyConfig();
    EXPECT_NEAR(Listen().left, kLoud, 30);

    NextLine();
    EXPECT_GT(Listen().left, kLoud / 4);
    // A channel that fades out no longer counts as looping although it is still heard.
    EXPECT_EQ(Var(GameVariable::LoopingChannels), 0);
    RunFrames(40);
    EXPECT_EQ(Listen().left, 0);

    NextLine();
    EXPECT_LT(Listen().right, kLoud / 2);
    RunFrames(40);
    EXPECT_NEAR(Listen().right, kLoud, 30);
    EXPECT_LT(Listen().left, 10);
    NextLine();
    EXPECT_NEAR(Listen().right, PeakAt(300), 30);
}

TEST_F(SoundCommands, WildVolumesAndPansEndAtTheirLimits) {
    scenario.PlayBgm(0, "a.wav", {.volume = INT_MAX, .pan = INT_MIN});
    Pause();
    scenario.BgmPan(0, INT_MAX, 1);
    scenario.BgmVolume(0, INT_MIN, INT_MAX);
    Pause();
    scenario.PlaySe(0, "a.wav", scenario.kLoop, {.volume = -50});
    Pause();
    scenario.SeVolume(0, -100, 100);
    Pause();
    Play();
    // Volume 100 would give 800 here; a larger one is held at the end of the scale, 1000, and so
    // reaches the full peak.
    EXPECT_NEAR(Listen().left, kLoud, 30);
    EXPECT_LT(Listen().right, 10);
    NextLine();
    EXPECT_LT(Listen().left, 10);

    // A volume below nothing is silence, whether it is set or faded to.
    Channels().StopAll();
    NextLine();
    EXPECT_LT(Listen().left, 10);
    EXPECT_LT(Listen().right, 10);
    NextLine();
    RunFrames(20);
    EXPECT_LT(Listen().left, 10);
    EXPECT_LT(Listen().right, 10);
}

TEST_F(SoundCommands, AFadeNeedsAnActiveChannelAndNothingReachesAChannelThatIsNotThere) {
    Start();
    const int volume = Var(GameVariable::ChannelVolume + 5);
    // The chain calls the next fade only after the one before has failed, so it is false only when
    // all three fail.
    EXPECT_FALSE(Channels().FadeOut(5, 100) || Channels().FadeVolume(5, 40, 100) ||
                 Channels().FadePan(5, 40, 100));
    EXPECT_EQ(Var(GameVariable::ChannelVolume + 5), volume);
    for (const int channel : {-1, 30}) {
        EXPECT_FALSE(Channels().Open(channel, "a.wav") || Channels().SetVolume(channel, 9) ||
                     Channels().SetPan(channel, 9) || Channels().Play(channel, 0) ||
                     Channels().Stop(channel));
    }
    EXPECT_EQ(Var(GameVariable::Quake) | Var(GameVariable::FlowCommand) | Var(GameVariable::SecondStart), 0);
}

}  // namespace
}  // namespace miravune
