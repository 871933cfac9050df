/*
 * Drives the music gallery by mouse and keyboard and reads its state back from pixels and from the
 * first music player. The fixture writes a table of seventeen records and pictures whose flat
 * colours encode button, state and digit, so that Look, Time and LeftEdge can decode the screen.
 * Open must come before any click: it marks the heard tracks and sets the volume before the
 * gallery is called. The last test runs over the sample games' own tables instead.
 */
#include "game/records/gallery_tables.h"
#include "game/widgets/picture_names.h"
#include "graphics/draw/button.h"
#include "pack/sound_writer.h"
#include "support/game/test_game.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

constexpr int kClickFrames = 6;

constexpr POINT kPrevious{320, 550};
constexpr POINT kStop{380, 550};
constexpr POINT kPlay{440, 550};
// Play and pause share one place; which of them is there depends on whether a track plays.
constexpr POINT kPause = kPlay;
constexpr POINT kNext{490, 550};
constexpr POINT kReturn{760, 550};
// Fifteen labels to a column: record 16 is the second of the second column, at 30 + 400 = 430 and
// 110 + 24 = 134.
constexpr POINT Label(int record) { return {30 + 400 * (record / 15), 110 + 24 * (record % 15)}; }

constexpr uint32_t kTickerColor = 0xFFFF00;
constexpr uint32_t kPanelColor = 0x202020;
constexpr uint32_t kLabelId = 7;

// A button's colour tells which it is, and which of its cells shows.
constexpr uint32_t Look(uint32_t id, ButtonState state) { return 0x800000 + (id << 8) + uint32_t(state); }

class SoundGallery : public testing::Test {
protected:
    // Seventeen records; the music number of each is one more than its place.
    SoundGallery() {
        std::string table;
        // Seventeen records are enough to spill into the second column.
        for (int record = 0; record < 17; ++record)
            table += std::to_string(record + 1) + "," + File(record) + ",label.bmp,ticker.bmp\r\n";
        game.Folder().Write("cfg/soundview.txt", table);
        // Only these three tracks exist as files, 1.5 seconds long each.
        for (const int record : {1, 3, 16}) WriteTrack(record, 1500);

        test::WritePicture("obj\\c_000_000.bmp", {2400, 600}, 0);
        // The panel picture has a black window where the ticker runs. The 496 turns the picture's
        // rows into screen rows.
        test::WritePicture("obj\\g_001_000.bmp", {800, 104}, [](int x, int y) {
            return RECT{16, 552, 256, 568}.Contains({x, y + 496}) ? 0 : kPanelColor;
        });
        for (uint32_t id = 0; id < 6; ++id) _WriteButton(NumberedPicture("obj\\g_002_", id), {48, 48}, 5, id);
        _WriteButton("obj\\g_002_006.bmp", {16, 32}, 3, 6);
        _WriteButton("label.bmp", {100, 24}, 5, kLabelId);
        test::WritePicture("ticker.bmp", {40, 16}, kTickerColor);
        for (int digit = 0; digit < 10; ++digit)
            test::WritePicture(NumberedPicture("obj\\g_004_", digit), {8, 12}, digit);
    }

    static std::string File(int record) { return "t" + std::to_string(record) + ".wav"; }

    void WriteTrack(int record, int milliseconds) {
        // At 8000 samples a second a millisecond takes 8, so 1500 ms are 12000 samples.
        game.Folder().Write(File(record), pack::EncodeWave(test::Tone(400, 8000, 8 * milliseconds), 1, 8000));
    }

    // The volume is stored as given, so a test can pass values far out of range. The gallery is
    // called from the first logo, which is where leaving it must lead.
    void Open(std::initializer_list<int> heard = {1, 3, 16}, int volume = 50) {
        game.Start(SceneId::LogoA);
        for (const int record : heard) game.App().Config(ConfigItem::MusicHeard + (record + 1)) = 1;
        Volume() = volume;
        game.RunFrames();
        game.App().m_pSceneManager->RequestCallKeep(SceneId::SoundGallery);
        game.RunFrames();
    }

    void Push(POINT at) {
        game.Click(at);
        game.RunFrames(kClickFrames);
    }

    CFadeSound& Player() { return game.App().m_Bgm[0]; }
    int32_t& Volume() { return game.App().Config(ConfigItem::MusicVolume); }
    bool Plays(int record) { return Player().IsPlaying() && Player().GetFileName().ends_with(File(record)); }
    bool IsSelected(int record) { return game.Pixel(Label(record)) == Look(kLabelId, ButtonState::Pressed); }
    // Digit n is drawn in colour n, so the pixel value is the digit itself: two places for
    // minutes, two for seconds.
    std::string Time() {
        std::string digits;
        for (const int x : {201, 209, 233, 242}) digits += std::to_string(game.Pixel({x, 530}));
        return digits;
    }
    // The first column of the row that is of this colour in its upper two channels, or -1.
    int LeftEdge(int y, uint32_t color) {
        for (int x = 0; x < 800; ++x) {
            if (game.Pixel({x, y}) >> 8 == color >> 8) return x;
        }
        return -1;
    }
    int TickerX() { return LeftEdge(560, kTickerColor); }
    // The lowest byte, which holds the state, is left out of the comparison, so the knob is found
    // while hovered or pressed too.
    int KnobX() { return LeftEdge(560, Look(6, ButtonState::Normal)); }

    test::TestGame game;

private:
    static void _WriteButton(const std::string& path, SIZE cell, int rows, uint32_t id) {
        // The cells lie below one another in the order of the states: with cells 48 high, row 100
        // belongs to state 2.
        test::WritePicture(path, {cell.cx, cell.cy * rows},
                           [&](int, int y) { return Look(id, ButtonState(y / cell.cy)); });
    }
};

TEST_F(SoundGallery, HeardTracksKeepTheirCellsAndSkippingWrapsRoundThem) {
    Open();
    EXPECT_TRUE(IsSelected(1));
    EXPECT_EQ(game.Pixel(Label(16)), Look(kLabelId, ButtonState::Normal));
    // Record 2 was not heard: its place stays empty, and the heard ones after it do not move up.
    EXPECT_EQ(game.Pixel(Label(2)), game.Pixel({300, 300}));

    // Next goes from 16 round to 1, and previous from 1 back to 16. A click on the empty place of
    // record 2 leaves 3 selected.
    for (const auto& [button, record] : {std::pair{kNext, 3},
                                         {kNext, 16},
                                         {kNext, 1},
                                         {kPrevious, 16},
                                         {kPrevious, 3},
                                         {Label(2), 3},
                                         {Label(1), 1}}) {
        Push(button);
        for (const int listed : {1, 3, 16}) EXPECT_EQ(IsSelected(listed), listed == record) << record;
        EXPECT_FALSE(Player().IsPlaying());
    }
}

TEST_F(SoundGallery, PlaysPausesResumesAndStops) {
    Open();
    EXPECT_EQ(game.Pixel(kStop), Look(2, ButtonState::Disabled));
    Push(kPlay);
    EXPECT_TRUE(Plays(1));
    // The player's scale is ten times the stored volume, so 50 becomes 500.
    EXPECT_NEAR(Player().GetVolumeScale(), 500, 2);
    EXPECT_EQ(game.Pixel(kPause), Look(1, ButtonState::Hover));
    EXPECT_EQ(game.Pixel(kStop), Look(2, ButtonState::Normal));

    // Long enough to pass the first second, yet short of the track's end at 1.5 seconds.
    game.RunFrames(66);
    Push(kPause);
    const int position = Player().GetPosition();
    game.RunFrames(60);
    EXPECT_EQ(Player().GetPosition(), position);
    EXPECT_EQ(Time(), "0001");
    EXPECT_EQ(game.Pixel(kPause), Look(1, ButtonState::Pressed));
    Push(kPause);
    EXPECT_TRUE(Plays(1));
    EXPECT_GT(Player().GetPosition(), position);

    // Choosing another track ends a pause.
    Push(kPause);
    Push(Label(16));
    EXPECT_TRUE(Plays(16));
    EXPECT_EQ(game.Pixel(kPause), Look(1, ButtonState::Normal));
    Push(kPrevious);
    EXPECT_TRUE(Plays(3));

    // The clock has to move off zero first, or the check for 0000 after stopping would prove
    // nothing.
    game.RunFrames(66);
    Push(kStop);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(Time(), "0000");
    EXPECT_EQ(TickerX(), -1);
    EXPECT_EQ(game.Pixel(kPlay), Look(0, ButtonState::Normal));
}

TEST_F(SoundGallery, TheListPlaysOnUntilATrackDoesNotOpen) {
    // The record stays listed as heard, but its file is gone.
    game.Folder().Remove(File(3));
    Open();
    Push(Label(16));
    Push(kPlay);
    // After 16 the list wraps to 1. Then comes 3, which cannot open: it stays selected and playing
    // ends there.
    EXPECT_TRUE(game.RunUntil([&] { return Plays(1); }, 100));
    game.RunFrames(100);
    EXPECT_TRUE(IsSelected(3));
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(game.Pixel(kStop), Look(2, ButtonState::Disabled));
}

TEST_F(SoundGallery, ATrackThatEndsUnderThePressedStopButtonLeavesTheButtonsWorking) {
    Open();
    Push(kPlay);
    // Click without the frames that Push adds, so the track ends while the button is still going
    // down.
    game.Click(kStop);
    Player().Stop();
    game.RunFrames(kClickFrames);
    EXPECT_FALSE(Player().IsPlaying());
    Push(kPlay);
    EXPECT_TRUE(Plays(1));
}

TEST_F(SoundGallery, TheTickerSlidesInWaitsScrollsByAndRests) {
    // Long enough for the frames counted below and for the jump past one minute.
    WriteTrack(1, 70000);
    Open();
    game.Click(kPlay);
    ASSERT_TRUE(game.RunUntil([&] { return TickerX() == 148; }, 20)) << "half way from 272 to 24";
    // At -40 it has left its slot: 8 steps of 9 frames from 24.
    for (const auto& [frames, x] :
         {std::pair{10, 24}, {73 + 8, 24}, {1, 16}, {7 * 9 + 1, -1}, {1, 24}, {200, 24}}) {
        game.RunFrames(frames);
        EXPECT_EQ(TickerX(), x) << "after " << frames << " more frames";
    }
    // 62.5 seconds in, the clock must read one minute and two seconds.
    Player().Play(false, 62500);
    game.RunFrames(2);
    EXPECT_EQ(Time(), "0102");
}

TEST_F(SoundGallery, TheKnobSnapsToTensAndChangesWhatPlays) {
    // The knob moves 12 pixels for every ten, from 540 to 660. Values out of range go to the
    // nearer end, and 35 is drawn as 30: 540 + 3 * 12 = 576.
    for (const auto& [stored, x] : {std::pair{-70, 540}, {1 << 30, 660}, {35, 576}}) {
        Open({1}, stored);
        EXPECT_EQ(KnobX(), x);
    }
    // Opening the gallery only draws the rounded value; the stored one stays until the knob is
    // moved.
    EXPECT_EQ(Volume(), 35);
    Push(kPlay);
    game.MoveTo({535, 550});
    game.Desktop().Press();
    // One row of moves with the button held. Nothing changes at 535, and 552 is the first place
    // that gives 10. At 630 the result is 90 / 12 = 7 whole steps, or 70, with the knob drawn at
    // 624.
    for (const auto& [x, volume] :
         {std::pair{535, 35}, {536, 0}, {551, 0}, {552, 10}, {671, 100}, {700, 100}, {630, 70}}) {
        game.MoveTo({x, 550});
        EXPECT_EQ(Volume(), volume) << x;
    }
    EXPECT_NEAR(Player().GetVolumeScale(), 700, 2);
    EXPECT_EQ(game.Pixel({624, 550}), Look(6, ButtonState::Pressed));
    game.Desktop().Release();
    game.MoveTo({560, 550});
    EXPECT_EQ(game.Pixel({624, 550}), Look(6, ButtonState::Normal));
}

TEST_F(SoundGallery, WithNothingHeardOnlyTheKnobAndReturnWork) {
    Open({});
    for (const POINT at : {kPlay, kNext, kPrevious}) Push(at);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(Volume(), 50);
    Push({660, 550});
    EXPECT_EQ(Volume(), 100);
    EXPECT_EQ(KnobX(), 660);
    Push(kReturn);
    EXPECT_EQ(game.GetSceneId(), SceneId::LogoA);
}

TEST_F(SoundGallery, CancelLeavesAndTheMusicFadesOut) {
    Open();
    Push(kPlay);
    game.TapKey(VK_ESCAPE);
    EXPECT_EQ(game.GetSceneId(), SceneId::LogoA);
    // Leaving starts the fade but not the stop: after 24 frames about half of the 500 is left, and
    // 32 frames later the track has ended.
    game.RunFrames(24);
    EXPECT_TRUE(Plays(1));
    EXPECT_NEAR(Player().GetVolumeScale(), 250, 60);
    game.RunFrames(32);
    EXPECT_FALSE(Player().IsPlaying());
}

TEST_F(SoundGallery, TheListIsTintedOnceAlsoAfterADisplayChange) {
    Open();
    EXPECT_EQ(game.Pixel({300, 71}), 0u);
    // One layer of tint over black gives 242 * 50 / 255, about 47. A second layer would bring it
    // to about 85.
    EXPECT_NEAR(game.Pixel({300, 72}) >> 16, 0xF2 * 50 / 255, 1);
    Push(kPlay);
    game.RunFrames(20);
    const host::Canvas before = game.Screen();
    game.Desktop().SetBitCount(16);
    game.RunFrames(3);
    // Sixteen-bit colours are coarser, so the pictures may differ a little, but by less than a
    // second tint would add.
    EXPECT_TRUE(test::SamePicture(game.Screen(), before, 12));
}

TEST(SampleSoundGallery, EveryTrackHasItsLabelMusicAndTicker) {
    for (const test::GameData edition : {test::GameData::BaseSample, test::GameData::AnimationSample}) {
        test::TestGame game(edition);
        game.Start(SceneId::SoundGallery);
        const std::vector<MusicRow> rows = ReadMusicTable();
        ASSERT_FALSE(rows.empty());
        for (const MusicRow& row : rows) game.App().SetSoundViewSeen(row.file);
        game.RunFrames();
        game.Dump("music_stopped");
        // Joins the pixels of the ticker's row by OR, so zero means that the whole stretch is
        // black.
        const auto slot = [&] {
            uint32_t lit = 0;
            for (int x = 30; x < 200; ++x) lit |= game.Pixel({x, 560});
            return lit;
        };
        EXPECT_EQ(slot(), 0u);

        game.Click(kPlay);
        game.RunFrames(kClickFrames);
        // The labels follow the order of the table, so the row's place is also its label. The
        // pointer then moves off, and the track must change without another click on play.
        for (int record = 0; const MusicRow& row : rows) {
            game.Click(Label(record++));
            game.MoveTo(kNext);
            game.RunFrames(20);
            EXPECT_TRUE(game.App().m_Bgm[0].GetFileName().ends_with(row.file)) << row.file;
            EXPECT_NE(slot(), 0u) << row.tickerPicture;
        }
        game.Dump("music_playing");
    }
}

}  // namespace
}  // namespace miravune
