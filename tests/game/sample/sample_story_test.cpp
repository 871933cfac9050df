/*
 * Plays the sample story from start to end and compares what the game shows, plays and records
 * with what the scripts call for. SampleStory starts a game and lends the helpers; its Read steps
 * through the lines with a StoryReader and calls back while the game stands on each. One test
 * follows the routes and what they unlock, another runs the replays. SampleRestore notes the state
 * at each rest of a whole run and then loads those states again, last one first. Trouble reported
 * during a test fails it in TearDown.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "game/commands/command_types.h"
#include "game/records/gallery_tables.h"
#include "game/story/adv_scene.h"
#include "game/story/sound_channels.h"
#include "game/story/text_play_scene.h"
#include "graphics/surface/surface_handle.h"
#include "script/adv_command_control.h"
#include "support/game/story_reader.h"
#include "support/graphics/pictures.h"
#include "support/host/trouble_capture.h"

namespace miravune::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using Choices = StoryReader::Choices;

// Tableau paints a background and figures but no text window, so pictures are compared down to row
// 420 and no further.
constexpr RECT kAboveTheWindow{0, 0, 800, 420};

// An expected stage, painted pixel by pixel from the picture files and so independent of the
// game's own drawing. An empty figure name leaves that place free.
struct Tableau {
    std::string background;
    std::string left;
    std::string right;
    std::string centre;

    host::Canvas Paint() const {
        CSurface file;
        EXPECT_TRUE(file.Load(background, 32)) << background;
        host::Canvas picture = Cut(Snapshot(file), kAboveTheWindow);
        // The numbers are the columns on which the figures are centred. The centre figure comes
        // last and so covers the other two where they overlap.
        for (const auto& [name, middle] : {std::pair{left, 200}, {right, 600}, {centre, 400}}) {
            if (name.empty()) continue;
            EXPECT_TRUE(file.Load(name, 32)) << name;
            const host::Canvas figure = Snapshot(file);
            // Nothing is clipped here: a figure has to be at least 420 rows high and has to lie
            // within the screen's width. One that is 300 wide and centred on 200 fills columns 50
            // to 349.
            for (int y = 0; y < kAboveTheWindow.bottom; ++y) {
                for (int x = 0; x < figure.Size().cx; ++x) {
                    const POINT at{middle - figure.Size().cx / 2 + x, y};
                    picture.SetPixel(at, Blend(picture.Pixel(at), figure.Pixel({x, y}), file.GetAlpha(x, y)));
                }
            }
        }
        return picture;
    }

    // Mixes each colour channel on its own and rounds down. With 100 under 200 and an alpha of 128
    // it gives (100 * 127 + 200 * 128) / 255 = 150; alpha 0 keeps the lower pixel and 255 takes
    // the upper one.
    static uint32_t Blend(uint32_t under, uint32_t over, uint32_t alpha) {
        uint32_t color = 0;
        for (const int shift : {0, 8, 16})
            color |= ((under >> shift & 0xFF) * (255 - alpha) + (over >> shift & 0xFF) * alpha) / 255
                     << shift;
        return color;
    }
};

// Screen effects are off from the start here, so that a line's picture can be compared as it
// stands; SampleRestore's test turns them on again.
class SampleStory : public testing::Test {
protected:
    explicit SampleStory(GameData data = GameData::AnimationSample) : game(data) {
        game.Start();
        app().Config(ConfigItem::ScreenEffects) = 0;
    }

    void TearDown() override {
        // Quitting comes before the check, so trouble during the shutdown counts as well.
        game.Quit();
        EXPECT_THAT(trouble.Take(), IsEmpty());
    }

    CGameApp& app() { return game.App(); }
    CAdvScene& story() { return *app().m_pAdvScene; }

    void EnterStory() {
        // The change is only requested here; it takes running frames to carry it out.
        app().m_pSceneManager->RequestChange(SceneId::Game);
        game.RunFrames();
    }

    // Gives the lines.
    std::vector<std::string> Read(const Choices& choices,
                                  const std::function<void(const std::string&)>& atLine = {}) {
        std::vector<std::string> lines;
        StoryReader reader(game, choices);
        EXPECT_TRUE(reader.ReadToTheEnd([&] {
            // The reader also rests at choices, which have no line to give. The choices passed to
            // it settle those.
            if (reader.GetSubScene() != AdvSubSceneId::TextPlay) return;
            lines.push_back(reader.GetLine());
            // The game still stands on this line, so the callback may look at the screen and the
            // variables, or run frames.
            if (atLine) atLine(lines.back());
        }));
        return lines;
    }

    // Of the scenario's lines, as the file of its record has them.
    int CountUnread(const std::string& scenario) {
        CReadRecord record;
        record.Open(scenario);
        CAdvCommandControl script;
        EXPECT_TRUE(script.Load(scenario));
        int unread = 0;
        for (int index = 0; index < script.GetNodeCount(); ++index) {
            const CAdvCommand& command = *script.GetNodeByIndex(index);
            // The comparison counts as 0 or 1, so this adds one for each text command whose id the
            // record lacks.
            unread += command.m_Type == ScenarioCommandType::Text && !record.IsRead(command.m_Id);
        }
        return unread;
    }

    // Puts the names from the picture, replay and music tables into one set. Replays get a prefix
    // because a thumbnail can bear the name of a gallery picture: "replay ev\rui02a.bmp" must not
    // pass for "ev\rui02a.bmp".
    std::set<std::string> LockedInTheGalleries() {
        std::set<std::string> locked;
        const auto note = [&](ConfigItem flags, int number, const std::string& name) {
            if (!app().IsUnlocked(flags, number)) locked.insert(name);
        };
        for (int tab = 0; tab < kGalleryTabCount; ++tab) {
            for (const CgGroup& group : ReadCgTable(tab)) {
                for (const CIdName& picture : group)
                    note(ConfigItem::PictureSeen, picture.number, picture.name);
            }
            for (const CViewEntry& row : ReadReplayTable(tab))
                note(ConfigItem::ReplaySeen, row.number, "replay " + row.thumbnail);
        }
        for (const MusicRow& row : ReadMusicTable()) note(ConfigItem::MusicHeard, row.number, row.file);
        return locked;
    }

    // Declared before the game, so that it is there when the game is built and is destroyed after
    // it.
    TroubleCapture trouble;
    TestGame game;
};

TEST_F(SampleStory, BothRoutesAndTheEpiloguePlayAndUnlockEverything) {
    // What has to be true when a line with the given beginning comes up. The key needs to be just
    // long enough to tell the line from the others.
    struct Moment {
        int day;
        Tableau tableau;
    };
    std::map<std::string, Moment> moments = {
        {"The last parcel", {1, {"bg\\bg04a.bmp"}}},
        {"That's Grandfather's", {1, {.background = "bg\\bg01b.bmp", .centre = "chr\\atu_surprised.bmp"}}},
        {"灯りは、ひとりでともすものではない。",
         {1, {.background = "bg\\bg08c.bmp", .left = "chr\\atu_surprised.bmp"}}},
        {"Then we'll try both",
         {2, {"bg\\bg03a.bmp", "chr\\kon_calm.bmp", "chr\\ser_happy.bmp", "chr\\atu_happy.bmp"}}},
        {"Oh! It's gold", {3, {"ev\\atu02b.bmp"}}},
        {"Ruika, facing backwards", {3, {"ev\\rui02a.bmp"}}},
        {"Very late", {3, {"bg\\bg01c.bmp"}}},
        {"The new burner", {99, {"bg\\bg01a.bmp"}}},
    };
    const auto look = [&](const std::string& line) {
        // The checks run inside the predicate, and the entry is then erased. Each moment is thus
        // checked once, at its first appearance in any of the three runs, and what is left in the
        // map at the end never came.
        std::erase_if(moments, [&](const auto& entry) {
            if (!line.starts_with(entry.first)) return false;
            EXPECT_EQ(app().Var(GameVariable::Day), entry.second.day) << line;
            EXPECT_TRUE(SamePicture(Cut(game.Screen(), kAboveTheWindow), entry.second.tableau.Paint(), 3))
                << line;
            return true;
        });
        if (line.starts_with("The morning came up")) {
            // This line belongs to a flow script that was called from the first one, so the depth
            // is one and the caller is on record.
            EXPECT_EQ(app().Var(GameVariable::FlowDepth), 1);
            EXPECT_EQ(app().Var(GameString::FlowCaller), "cfg\\flow\\0.txt");
        }
        if (line.starts_with("The beam swung")) {
            const host::Canvas before = game.Screen();
            // The line rests while frames go by, so a change above the window has to come from the
            // movie. The allowance of 16 keeps slight differences from passing for movement.
            game.RunFrames(30);
            EXPECT_FALSE(SamePicture(Cut(game.Screen(), kAboveTheWindow), Cut(before, kAboveTheWindow), 16))
                << "the movie stands still";
        }
    };

    EnterStory();
    std::vector<std::string> lines = Read(kLanternRoute, look);
    EXPECT_THAT(lines, Contains(StartsWith("A boat.")));
    EXPECT_THAT(lines, Contains(HasSubstr("pocketful of candle ends")));
    EXPECT_THAT(lines.back(), HasSubstr("only half of it"));
    EXPECT_EQ(app().Var(GameString::FlowFile), "");

    // What is unlocked, read and chosen outlasts the run.
    game.Start();
    EXPECT_EQ(app().Var(GlobalVariable::StoryMenuOpen), 1);
    // One route must leave something locked in each of the three kinds, or the second run would
    // prove nothing about unlocking.
    EXPECT_THAT(LockedInTheGalleries(),
                testing::IsSupersetOf({"ev\\ser01a.bmp", "replay ev\\rui02a.bmp", "bgm\\m04.ogg"}));
    EXPECT_THAT(LockedInTheGalleries(), Not(Contains(HasSubstr("atu"))));
    for (const std::string name : {"crossing", "bakery", "lamp_lit", "last_word"})
        EXPECT_EQ(CountUnread("scr\\" + name + ".txt"), 0) << name;
    // The first route leaves some of this scenario's lines unread, so the counts of zero above are
    // not just what CountUnread gives for any scenario.
    EXPECT_GT(CountUnread("scr\\school.txt"), 0);

    EnterStory();
    lines = Read(kStarRoute, look);
    EXPECT_THAT(lines, Contains(StartsWith("Eleven, twelve"))) << "of the animation edition's own scenario";
    EXPECT_THAT(lines, Not(Contains(HasSubstr("pocketful of candle ends"))));
    EXPECT_THAT(lines.back(), HasSubstr("everything in order"));

    game.Start();
    // Nothing may be left locked now, which also shows that the first route's unlocking was kept
    // beside the second's.
    EXPECT_THAT(LockedInTheGalleries(), IsEmpty());
    EXPECT_EQ(CountUnread("scr_anm\\hill.txt"), 0);
    // Choices from both runs have to stand in the one file. Neither route takes door_001, so its
    // name must be absent.
    const std::string record = game.Folder().ReadText("save/read/selection.sav");
    for (const char* taken : {"door_000", "door_002", "paint_001", "paint_003", "route_000", "route_001"})
        EXPECT_THAT(record, HasSubstr(taken));
    EXPECT_THAT(record, Not(HasSubstr("door_001")));

    // Clearing has to come first, as it would wipe the flag that picks the second start.
    app().m_GameVars.Clear();
    app().Var(GameVariable::SecondStart) = 1;
    EnterStory();
    EXPECT_THAT(Read({}, look), Contains(HasSubstr("painted cat")));
    for (const auto& [line, moment] : moments) ADD_FAILURE() << "never came: " << line;
}

TEST_F(SampleStory, EachReplayRunsFromItsFirstLineToItsLastAndLeavesTheGlobalsAlone) {
    // The tab and label pick the replay; the two strings are the beginnings of its first and last
    // lines.
    struct Replay {
        int tab;
        int label;
        std::string first;
        std::string last;
    };
    const Replay replays[] = {
        {0, 1, "Ninety years", "I'm quite good"},
        {0, 2, "Ninety-nine, and a gap", "And the night boat"},
        {1, 1, "Every door", "It took him five"},
        {1, 2, "Konrad went down", "But I never saw"},
        {2, 1, "Mind the thistles", "Row straight"},
        {3, 1, "The last parcel", "You had better"},
        {3, 2, "A rower faces", "The night boat rang"},
        {4, 1, "The keeper came", "You could have read"},
    };
    constexpr GlobalVariable kPainting = GlobalVariable::StoryMenuOpen + 3;
    // A value other than zero shows the difference between a global left alone and one that was
    // reset.
    app().Var(kPainting) = 2;
    // The replays are called from the title, and each one has to come back to it.
    app().m_pSceneManager->RequestChange(SceneId::Title);
    game.RunFrames();

    for (const Replay& replay : replays) {
        SCOPED_TRACE(replay.first);
        // Each replay begins with a cleared store, so nothing of the one before helps it. The mode
        // is set after the clearing, which would undo it.
        app().m_GameVars.Clear();
        app().Var(GameVariable::ReplayMode) = 1;
        app().Config(ConfigItem::ReplayTab) = replay.tab;
        app().Config(ConfigItem::ReplayLabel) = replay.label;
        app().m_pSceneManager->RequestCallKeep(SceneId::Game);
        game.RunFrames();

        const std::vector<std::string> lines = Read({}, [&](const std::string& line) {
            // The two values are joined bit by bit, so the result is zero only when neither
            // variable has a loop noted.
            EXPECT_NE(app().Var(GameVariable::LoopingChannels) | app().Var(GameVariable::LoopingChannels + 1),
                      0)
                << "silence at " << line;
        });
        // An empty list has no front or back to look at, so the test has to stop here.
        ASSERT_THAT(lines, Not(IsEmpty()));
        EXPECT_THAT(lines.front(), StartsWith(replay.first));
        EXPECT_THAT(lines.back(), StartsWith(replay.last));
        EXPECT_EQ(game.GetSceneId(), SceneId::Title);
    }
    for (int item = 0; item < 3; ++item) EXPECT_EQ(app().m_GlobalVars.GetValue(item), 0) << item;
    EXPECT_EQ(app().Var(kPainting), 2);
}

// The parameter pairs an edition with the choices that lead through it. The interface is added
// separately because SampleStory is a plain fixture without parameters.
class SampleRestore : public SampleStory, public testing::WithParamInterface<std::pair<GameData, Choices>> {
protected:
    SampleRestore() : SampleStory(GetParam().first) {}

    // What can be seen and heard at one rest, together with the variables that should bring it
    // back.
    struct Rest {
        CSaveData store;
        std::string line;
        host::Canvas screen;
        bool shakes;
        std::string loops;
    };

    Rest Observe(const StoryReader& reader) {
        // A choice has no line of its own, so a fixed text stands in for it in the comparison and
        // in the trace.
        const bool isChoice = reader.GetSubScene() == AdvSubSceneId::Choice;
        Rest rest{app().m_GameVars, isChoice ? "a choice" : reader.GetLine(), game.Screen(),
                  story().m_pTextPlay->GetQuake().IsShaking()};
        // The click icon has a beat of its own, and the bar's buttons know of the backlog, which is not
        // saved.
        rest.screen.Fill({590, 428, 800, 600}, 0);

        // The sample's music, and its first two effect channels, are all that loops.
        for (int channel = 0; channel < CSoundChannels::kFirstSe + 2; ++channel) {
            if (!story().m_pSoundChannels->IsPlaying(channel)) continue;
            // Each playing channel adds a row of file, volume and pan. A missing loop or a wrong
            // volume then shows up as a plain difference between two strings.
            rest.loops += app().Var(GameString::ChannelFile + channel) + " at " +
                          std::to_string(app().Var(GameVariable::ChannelVolume + channel)) + ", " +
                          std::to_string(app().Var(GameVariable::ChannelPan + channel)) + '\n';
        }
        return rest;
    }
};

TEST_P(SampleRestore, AStoreCopiedAtAnyLineOrChoiceBringsBackItsScreenAndItsLoops) {
    app().Config(ConfigItem::ScreenEffects) = 1;
    // Movies would show another frame after each load; stills can be compared.
    app().Config(ConfigItem::StillsForMovies) = 1;
    EnterStory();
    std::vector<Rest> rests;
    StoryReader reader(game, GetParam().second);
    ASSERT_TRUE(reader.ReadToTheEnd([&] { rests.push_back(Observe(reader)); }));
    // Without a shaking rest the comparison of shakes below would say little. The lantern route is
    // excused from having one.
    EXPECT_TRUE(std::ranges::any_of(rests, &Rest::shakes) || GetParam().second == kLanternRoute);

    // Backwards, so that each load has to undo what a later part of the story has left.
    game.Start();
    // The first failure ends the loop, as each further load would cost time and probably fail for
    // the same reason.
    for (; !rests.empty() && !HasFailure(); rests.pop_back()) {
        const Rest& saved = rests.back();
        SCOPED_TRACE(saved.line);
        // The whole store is replaced here, so the mark of a saved game has to be set afterwards.
        app().m_GameVars = saved.store;
        app().Var(GameVariable::IsSavedGame) = 1;
        EnterStory();
        ASSERT_TRUE(reader.ComeToRest());

        const Rest loaded = Observe(reader);
        EXPECT_EQ(loaded.line, saved.line);
        EXPECT_EQ(loaded.loops, saved.loops);
        EXPECT_EQ(loaded.shakes, saved.shakes);
        // A shaking stage may be caught at another point of its movement, so its picture is not
        // compared.
        if (!saved.shakes) {
            // Blending rounds differently at the right edge of a redrawn rectangle.
            EXPECT_TRUE(SamePicture(loaded.screen, saved.screen, 2));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, SampleRestore,
                         testing::Values(std::pair{GameData::BaseSample, kLanternRoute},
                                         std::pair{GameData::AnimationSample, kStarRoute}));

}  // namespace
}  // namespace miravune::test
