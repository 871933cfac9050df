// The whole game, frame by frame on the hand-driven clock and desktop.

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "areas.h"
#include "measure.h"
#include "pack/script_builder.h"
#include "support/game/story_reader.h"

namespace miravune::bench {
namespace {

using test::StoryReader;
using test::TestGame;

constexpr double kMebibyte = 1 << 20;

// The work in each frame is all that the process does in it, on any thread, but for the mixing with which the
// fixture stands in for the audio device. So it takes in loading, presenting, and the decoding of sounds and
// movies. The wall time also takes in waits, for the disk or for a processor.
class FrameLog {
public:
    explicit FrameLog(TestGame& game) : m_Game(game), m_Last(_Now()) {
        game.AfterEachFrame([this] {
            const Moment now = _Now();
            m_Work.push_back(now.work - m_Last.work);
            m_Wall.push_back(now.wall - m_Last.wall);
            m_Last = _Now();
        });
    }
    ~FrameLog() { m_Game.AfterEachFrame({}); }

    void Show(State& state) const {
        state.counters["frames"] = static_cast<double>(m_Work.size());
        state.counters["p99_ms"] = 1000 * Quantile(m_Work, 0.99);
        state.counters["worst_ms"] = 1000 * Quantile(m_Work, 1);
        state.counters["wall_p99_ms"] = 1000 * Quantile(m_Wall, 0.99);
        state.counters["wall_worst_ms"] = 1000 * Quantile(m_Wall, 1);
    }

private:
    struct Moment {
        double work;
        double wall;
    };

    Moment _Now() const {
        const double mixing = m_Game.Audio().GetFollowingSeconds();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now().time_since_epoch();
        return {test::ProcessSeconds() - mixing, wall.count() - mixing};
    }

    TestGame& m_Game;
    Moment m_Last;
    std::vector<double> m_Work;
    std::vector<double> m_Wall;
};

// From a new game to the start screen that follows its end.
void ReadRoute(State& state, TestGame& game, const StoryReader::Choices& route, StoryReader::Pace pace) {
    game.App().m_pSceneManager->RequestChange(SceneId::GameStart);
    testing::AssertionResult result = game.RunUntil([&] { return game.GetSceneId() == SceneId::Game; });
    if (result) result = StoryReader(game, route, pace).ReadToTheEnd();
    if (result) result = game.RunUntilScene(SceneId::Start);
    if (!result) Fail(state, result.message());
}

void TimeFramesOfRoute(State& state, const StoryReader::Choices& route, StoryReader::Pace pace) {
    TestGame game(test::GameData::AnimationSample);
    game.Start();
    const FrameLog log(game);
    for (auto _ : state) ReadRoute(state, game, route, g_bBrief ? StoryReader::Pace::Impatient : pace);
    log.Show(state);
}

// Each menu is opened from the title, faded in, and left again.
void TimeFramesOfMenus(State& state) {
    constexpr int kFramesInMenu = 60;
    TestGame game(test::GameData::AnimationSample);
    game.Start(SceneId::Title);
    for (int number = 0; number < kConfigStoreShape.valueCount - static_cast<int>(ConfigItem::MusicHeard);
         ++number)
        game.App().Config(ConfigItem::MusicHeard + number) = 1;
    const FrameLog log(game);
    for (auto _ : state) {
        for (const SceneId::Value menu :
             {SceneId::LoadFromTitle, SceneId::ConfigFromTitle, SceneId::PictureGallery,
              SceneId::ReplayGallery, SceneId::AnimationGallery, SceneId::SoundGallery}) {
            game.RunFade();
            game.App().m_pSceneManager->RequestCallKeep(menu);
            game.App().Fade(kMenuFadeFrames);
            if (!game.RunUntilScene(menu)) return Fail(state, "a menu did not open");
            game.RunFrames(kFramesInMenu);
            game.TapKey(VK_ESCAPE);
            if (!game.RunUntilScene(SceneId::Title)) return Fail(state, "a menu did not close");
        }
    }
    log.Show(state);
}

struct Memory {
    static Memory Now() {
        double size = 0, pages = 0;
        std::ifstream("/proc/self/statm") >> size >> pages;
        const auto heap = mallinfo2();
        return {pages * getpagesize(), static_cast<double>(heap.uordblks + heap.hblkhd)};
    }

    double resident;
    double allocated;
};

// `ratio` is of the resident memory of this whole process. A small leak would be lost in that, so
// `heap_ratio` is of only what has been allocated since the game began; large pictures are not on the heap.
void MeasureMemoryOfReadings(State& state) {
    const int readings = g_bBrief ? 2 : 20;
    TestGame game(test::GameData::AnimationSample);
    malloc_trim(0);
    const Memory before = Memory::Now();
    game.Start();
    Memory first{}, last{};
    for (auto _ : state) {
        for (int reading = 0; reading < readings && !state.error_occurred(); ++reading) {
            ReadRoute(state, game, test::kStarRoute, StoryReader::Pace::Impatient);
            last = Memory::Now();
            if (first.resident == 0) first = last;
        }
    }
    state.counters["ratio"] = last.resident / first.resident;
    state.counters["heap_ratio"] = (last.allocated - before.allocated) / (first.allocated - before.allocated);
    state.counters["resident_MiB"] = last.resident / kMebibyte;
    state.counters["heap_MiB"] = (last.allocated - before.allocated) / kMebibyte;
}

// The median line of the last tenth against that of the first. Other programs on the machine slow whole
// stretches of a pass down, so each tenth counts with the quietest of several passes.
void SkipLongScenario(State& state) {
    const int lines = g_bBrief ? 100 : 20'000;
    const int passes = g_bBrief ? 1 : 3;
    TestGame game;
    pack::ScenarioBuilder scenario;
    for (int line = 0; line < lines; ++line) scenario.Text("Name", "Line " + std::to_string(100'000 + line));
    scenario.Save("a.txt");
    pack::FlowBuilder flow;
    flow.Scenario("a.txt");
    flow.Save("cfg\\flow\\0.txt");

    double start = 1, end = 1;
    for (auto _ : state) {
        for (int pass = 0; pass < passes; ++pass) {
            std::vector<double> seconds;
            // Each pass begins without the records of the last.
            game.Quit();
            game.Folder().Remove("save");
            game.Start(SceneId::Game);
            game.App().Var(GameVariable::SkipMode) = 1;
            const int32_t& command = game.App().Var(GameVariable::ScenarioCommand);
            for (int line = 0; line < lines; ++line) {
                const auto hasGoneOn = [&command, before = command] { return command != before; };
                bool wentOn = false;
                seconds.push_back(SecondsOf([&] { wentOn = game.RunUntil(hasGoneOn); }));
                if (!wentOn) return Fail(state, "the story stands still");
            }
            start = std::min(start, Quantile({seconds.begin(), seconds.begin() + lines / 10}, 0.5));
            end = std::min(end, Quantile({seconds.end() - lines / 10, seconds.end()}, 0.5));
        }
    }
    ShowRatio(state, end, start);
}

}  // namespace

void AddGame() {
    using enum StoryReader::Pace;
    const std::string limit = "p99 4 ms";
    Add(
        "game/frames/lantern_route",
        [](State& state) { TimeFramesOfRoute(state, test::kLanternRoute, Brisk); }, limit);
    Add(
        "game/frames/star_route", [](State& state) { TimeFramesOfRoute(state, test::kStarRoute, Brisk); },
        limit);
    Add("game/frames/star_route_impatient",
        [](State& state) { TimeFramesOfRoute(state, test::kStarRoute, Impatient); });
    Add("game/frames/menus", TimeFramesOfMenus);
    Add("game/memory_20_readings_over_1", MeasureMemoryOfReadings, "ratio 1.05");
    Add("game/skip_20000_end_over_start", SkipLongScenario, "ratio 0.8 to 1.2");
}

}  // namespace miravune::bench
