#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "game/random_play/play_watcher.h"
#include "game/random_play/random_player.h"
#include "host/system/calendar.h"

namespace miravune::test {
namespace {

constexpr int kMostFramesToSeeAll = 100'000;
constexpr int kFramesPerNotice = 10'000;

uint32_t FromEnvironment(const char* variable, uint32_t fallback) {
    const char* text = std::getenv(variable);
    return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

// Plays until every place has been seen, and then on to MIRAVUNE_FRAMES if that is set. MIRAVUNE_SEED picks
// another run: odd ones play the animation edition and may skip the staff roll from the start, and every
// third has a screen larger than the picture.
TEST(RandomPlay, ReachesEverythingAndBreaksNothing) {
    const uint32_t seed = FromEnvironment("MIRAVUNE_SEED", 1);
    const auto frames = static_cast<int>(FromEnvironment("MIRAVUNE_FRAMES", 0));
    host::FixLocalDateTime(host::DateTime{2001, 2, 3, 4, 5, 6});
    TestGame game(seed % 2 == 1 ? GameData::AnimationSample : GameData::BaseSample,
                  seed % 3 == 0 ? SIZE{1024, 768} : SIZE{800, 600});
    PlayWatcher watcher(game);
    RandomPlayer player(game, seed, [&](Place place) { return watcher.CountVisits(place); });

    int frame = 0;
    // Said beforehand and unbuffered, since a crash or a hang leaves no time for it.
    const auto tell = [&] {
        std::printf("MIRAVUNE_SEED=%u, frame %d\n", seed, frame);
        std::fflush(stdout);
    };
    const auto goesOn = [&] {
        return frame < frames || (frame < kMostFramesToSeeAll && !watcher.GetUnseenPlaces().empty());
    };
    for (; goesOn() && !HasFailure(); ++frame) {
        if (frame % kFramesPerNotice == 0) tell();
        if (!game.IsRunning()) game.Start();
        if (frame == 0 && seed % 2 == 1) game.App().Config(ConfigItem::StaffRollSeen) = 1;
        if (game.IsRunning()) player.Act();
        game.RunFrames();
        game.IsRunning() ? watcher.AfterFrame() : watcher.AfterProgramEnd();
    }

    tell();
    watcher.Report(std::cout);
    if (HasFailure()) {
        game.Dump("random-play-failure");
    } else {
        EXPECT_THAT(watcher.GetUnseenPlaces(), testing::IsEmpty());
    }
    game.Quit();
    watcher.AfterProgramEnd();
    host::FixLocalDateTime(std::nullopt);
}

}  // namespace
}  // namespace miravune::test
