// The day card and the staff roll.

#include <set>

#include "game/widgets/picture_names.h"
#include "pack/sound_writer.h"
#include "platform/util/random.h"
#include "support/game/story_test.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

class DayCard : public test::StoryTest {
protected:
    DayCard() {
        test::WritePicture("bg\\bg05a.bmp", {40, 40}, kRed);
        test::WritePicture("bg\\bg09a.bmp", {40, 40}, kGreen);
        // Picture 10 is no digit but the suffix that stands to the right of the number.
        for (int digit = 0; digit <= 10; ++digit) {
            test::WritePicture(NumberedPicture("obj\\j_000_", digit), {40, 40}, DigitColor(digit));
        }
        scenario.Text("", "morning");
    }

    // Gives each picture its own shade, from 250 for digit 0 down to 240 for the suffix. None is
    // 0, so a place left black cannot be taken for a digit.
    static constexpr uint32_t DigitColor(int digit) { return 250 - digit; }
    static constexpr POINT kSuffix{392, 274};

    void Show(int dayBefore, int variant) {
        // Show may be called several times in one test, so the flow is emptied first; otherwise
        // the cards would pile up.
        flow = {};
        flow.DayCard();
        flow.Scenario(kScenarioFile);
        StartStory();
        // The card itself adds one to the day, so the caller passes the day before the one it
        // expects to see.
        Var(GameVariable::Day) = dayBefore;
        Var(GameVariable::DayCardVariant) = variant;
        ASSERT_TRUE(RunUntilSubScene(AdvSubSceneId::DayCard));
        // Ends the running transition at once, so that the frame counts in the tests belong to the
        // card alone.
        App().m_Transition._End();
    }

    int FramesLeft() {
        return FramesUntil([&] { return Var(GameVariable::SubScene) != AdvSubSceneId::DayCard; });
    }
};

TEST_F(DayCard, CountsTheDayAndShowsItsDigits) {
    const struct {
        int day;
        uint32_t tens;
        uint32_t units;
    } kCases[] = {
        {1, DigitColor(0), DigitColor(1)}, {10, DigitColor(1), DigitColor(0)}, {107, 0, DigitColor(7)}};
    // For day 107 the store gets 106 and the card counts up. The units show 7, with the shade 243.
    // The tens would be 107 / 10 = 10, and their place has to stay black even though a picture
    // numbered 10 exists. The variant alternates with the day merely to cover both backgrounds.
    for (const auto& [day, tens, units] : kCases) {
        Show(day - 1, day % 2);
        RunFrames(40);
        EXPECT_EQ(Var(GameVariable::Day), day);
        EXPECT_EQ(Pixel({300, 274}), tens);
        EXPECT_EQ(Pixel({346, 274}), units);
        EXPECT_EQ(Pixel(kSuffix), DigitColor(10));
        EXPECT_EQ(Pixel(kOnStage), day % 2 != 0 ? kGreen : kRed);
    }
}

TEST_F(DayCard, StandsForItsFramesUnlessTheHoldIsCutShort) {
    Show(0, 0);
    // The hold is the 300 in this sum, as the skipped card at the end of the test takes the same
    // frames without it: 71 instead of 371.
    EXPECT_EQ(FramesLeft(), 40 + 300 + 1 + 30);
    EXPECT_EQ(Pixel(kOnStage), 0u);
    EXPECT_TRUE(RunUntilLine("morning"));

    Show(0, 0);
    // A key pressed this early must not shorten the card, which is why it still stands 100 frames
    // later. Escape then cuts the hold, and 29 frames remain, one less than the closing 30.
    TapKey(VK_SPACE);
    RunFrames(100);
    TapKey(VK_ESCAPE);
    EXPECT_EQ(FramesLeft(), 29);

    Show(0, 0);
    Var(GameVariable::SkipMode) = 1;
    EXPECT_EQ(FramesLeft(), 40 + 1 + 30);
}

class StaffRoll : public test::StoryTest {
protected:
    void Show() {
        scenario.Text("", "after");
        // The roll is the last command of the flow here. With a scenario straight after it, it
        // would not be shown, as the last test of this fixture checks.
        flow = {};
        flow.StaffRoll();
        StartStory();
        ASSERT_TRUE(RunUntilSubScene(AdvSubSceneId::StaffRoll));
    }

    bool IsRolling() const { return Var(GameVariable::SubScene) == AdvSubSceneId::StaffRoll; }
};

TEST_F(StaffRoll, ShowsEveryCardInItsPlaceOverItsPictureForItsTime) {
    const struct {
        POINT at;
        int picture;
        int hold;
    } kCards[] = {
        {{152, 224}, 0, 200},  {{320, 272}, 0, 200},  {{200, 288}, 1, 350},  {{176, 288}, 2, 350},
        {{264, 288}, 3, 350},  {{264, 288}, 4, 350},  {{264, 272}, 5, 200},  {{184, 288}, 6, 260},
        {{56, 288}, 6, 260},   {{192, 288}, 7, 260},  {{168, 288}, 7, 260},  {{208, 288}, 8, 260},
        {{200, 144}, 8, 260},  {{16, 208}, 8, 260},   {{224, 288}, 9, 260},  {{224, 248}, 9, 260},
        {{200, 248}, 10, 260}, {{160, 288}, 10, 260}, {{160, 288}, 11, 260}, {{104, 288}, 11, 260},
        {{224, 288}, 12, 260}, {{160, 288}, 12, 260}, {{200, 288}, 13, 260}, {{216, 288}, 13, 350},
        {{344, 272}, 14, 350},
    };
    // A card is one pixel in a colour of its own, so it is found just when it stands at its exact
    // place and is fully faded in.
    for (int card = 0; card < 25; ++card)
        test::WritePicture(NumberedPicture("obj\\K_001_", card), {1, 1}, 0xFFFF00 + card);
    for (int picture = 0; picture < 15; ++picture) {
        test::WritePicture(NumberedPicture("obj\\K_000_", picture), {350, 320}, 10 * picture);
    }
    Show();
    for (int card = 0; card < 25; ++card) {
        const auto stands = [&] { return Pixel(kCards[card].at) == 0xFFFF00u + card; };
        // The message gives the number of the card, since the loop would otherwise not tell which
        // of the 25 failed.
        ASSERT_TRUE(RunUntil(stands)) << card;
        EXPECT_EQ(Pixel(kOnStage), 10u * kCards[card].picture);
        // Seeing that the fade has ended, setting the delay and starting the next fade take a frame each.
        EXPECT_EQ(FramesUntil(std::not_fn(stands)), kCards[card].hold + 3) << card;
    }
    EXPECT_TRUE(App().IsUnlocked(ConfigItem::MusicHeard, 12));
    EXPECT_EQ(FramesUntil([&] { return !IsRolling(); }), 32 + 128 + 1);
    EXPECT_EQ(Pixel(kOnStage), 0u);
}

TEST_F(StaffRoll, BeginsWithThreeWipesOnGrey) {
    for (int part = 0; part < 3; ++part)
        test::WritePicture(NumberedPicture("obj\\k_004_", part), {60, 60}, 100 + part);
    Show();
    // One wipe takes 40 + 33 = 73 frames. Its part is looked for 40 frames in, and after the third
    // wipe, 219 frames in all, plain grey has to remain.
    for (const uint32_t part : {100, 101, 102}) {
        RunFrames(40);
        EXPECT_EQ(Pixel({400, 295}), part);
        RunFrames(33);
    }
    for (int frame = 0; frame < 5; ++frame, RunFrames()) EXPECT_EQ(Pixel({400, 295}), 0x323232u);
}

TEST_F(StaffRoll, CanBeLeftOnceItHasBeenSeenEvenByQuitting) {
    Show();
    TapKey(VK_ESCAPE);
    EXPECT_TRUE(IsRolling());
    // The first showing is broken off by starting anew, not played out. That Escape works now
    // proves that a roll counts as seen before it ends.
    Show();
    TapKey(VK_ESCAPE);
    EXPECT_FALSE(IsRolling());
}

TEST_F(StaffRoll, ItsSongLoopsAtTheMusicVolumeAndFadesOutHoweverItEnds) {
    constexpr uint32_t kRate = 8000;
    Folder().Write("bgm/m13.ogg", pack::EncodeOggVorbis(test::Tone(400, kRate, kRate), 1, kRate));
    const auto song = [&]() -> CFadeSound& { return App().m_Bgm[0]; };
    // The first showing runs to its end, the second may be left.
    for (const bool leave : {false, true}) {
        Show();
        App().Config(ConfigItem::MusicVolume) = 40;
        // The limit of 210 lies just below the 3 * 73 = 219 frames of the opening wipes, so a song
        // that starts with them fails here.
        EXPECT_GT(FramesUntil([&] { return song().IsPlaying(); }), 3 * 70) << "the title is silent";
        RunFrames(200);
        // The tone is short compared with these 200 frames, so it can still be heard only if it
        // loops.
        EXPECT_TRUE(song().IsPlaying());
        EXPECT_NEAR(song().GetVolumeScale(), 400, 1);

        if (leave) TapKey(VK_ESCAPE);
        // A scale below 399 marks the start of the fade. The holds of the 25 cards alone add up to
        // 6860 frames, hence the generous limit for the roll that runs to its end.
        ASSERT_TRUE(RunUntil([&] { return song().GetVolumeScale() < 399; }, 20'000));
        EXPECT_NEAR(FramesUntil([&] { return !song().IsPlaying(); }), leave ? 30 : 90, 6);
    }
}

TEST_F(StaffRoll, GivesWayToAScenarioStraightAfterIt) {
    scenario.Text("", "after");
    flow.StaffRoll();
    flow.Scenario(kScenarioFile);
    Play();
    // Still 0, so the roll was passed over altogether and not shown and then cut off.
    EXPECT_EQ(App().Config(ConfigItem::StaffRollSeen), 0);
}

TEST(FilmJitter, DriftsByAPixelAndJumpsForFourFrames) {
    const test::FixedRandomSeed seed(1);
    CRandomMT random;
    CFilmJitter jitter;
    std::set<int> xs;
    std::set<int> ys;
    std::map<int, int> jumpsByLength;
    for (int frame = 0, y = 0, length = 0; frame < 200'000; ++frame, ++length) {
        const POINT offset = jitter.Next(random);
        xs.insert(offset.x);
        ys.insert(offset.y);
        // The loop's own step still runs on continue, so length counts the frames for which y has
        // stood. A jump that begins at frame 10 and is over at frame 14 is entered under 4.
        if (offset.y == y) continue;
        // Only the end of a jump is counted; a change away from 0 ends a calm stretch.
        if (y != 0) ++jumpsByLength[length];
        y = offset.y;
        length = 0;
    }
    EXPECT_THAT(xs, testing::ElementsAre(-1, 0, 1));
    // Checks just the extremes of y, as a jump may land on many values between them.
    EXPECT_EQ(std::tuple(*ys.begin(), *ys.rbegin()), std::tuple(-20, 9));
    // One jump in 130 frames; the few that are followed by no calm last longer.
    EXPECT_NEAR(jumpsByLength[4], 1450, 150);
}

}  // namespace
}  // namespace miravune
