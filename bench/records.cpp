// Look-ups that must not grow with the size of their table; a search through it would give a ratio of 200.

#include <algorithm>

#include "areas.h"
#include "game/records/read_record.h"
#include "measure.h"
#include "support/game/test_game.h"

namespace miravune::bench {
namespace {

constexpr int kSmall = 100;
constexpr int kLarge = 20'000;
// Half of them ask for the last entries of the table, and half for what it does not hold.
constexpr int kLookUps = 10'000;
constexpr int kKeys = 2 * kSmall;

void LookUpReadLines(State& state) {
    CReadRecord small, large;
    for (int id = 0; id < kLarge; ++id) {
        if (id < kSmall) small.SetRead(id, true);
        large.SetRead(id, true);
    }
    const auto lookUp = [&](const CReadRecord* record) {
        const int first = (record == &small ? kSmall : kLarge) - kSmall;
        int found = 0;
        for (int i = 0; i < kLookUps; ++i) found += record->IsRead(first + i % kKeys);
        return found == kLookUps / 2;
    };
    CompareSizes(state, lookUp, &small, &large);
}

double SecondsOfPictureLookUps(State& state, int rows) {
    constexpr int kNumbers = 1000;
    const auto name = [](int row) { return "event\\e" + std::to_string(100'000 + row) + ".bmp"; };
    std::string table = "#p\n";
    for (int row = 0; row < rows; ++row) table += std::to_string(row % kNumbers) + ',' + name(row) + '\n';
    std::vector<std::string> names;
    for (int key = 0; key < kKeys; ++key) names.push_back(name(rows - kSmall + key));

    test::TestGame game;
    game.Folder().Write("cfg/cgview1.txt", table);
    game.Start();
    const double seconds = SecondsOf([&] {
        for (int i = 0; i < kLookUps; ++i) game.App().SetCGViewSeen(names[i % kKeys]);
    });
    if (!game.App().IsUnlocked(ConfigItem::PictureSeen, (rows - 1) % kNumbers))
        Fail(state, "the table was not read");
    return seconds;
}

// Only one game can run at a time, so each turn starts two and the quickest turns count.
void LookUpPictures(State& state) {
    double small = 1, large = 1;
    for (auto _ : state) {
        small = std::min(small, SecondsOfPictureLookUps(state, kSmall));
        large = std::min(large, SecondsOfPictureLookUps(state, kLarge));
    }
    ShowRatio(state, large, small);
}

}  // namespace

void AddRecords() {
    Add("records/read_20000_over_100", LookUpReadLines, "ratio near 1");
    Add("records/pictures_20000_over_100", LookUpPictures, "ratio near 1");
}

}  // namespace miravune::bench
