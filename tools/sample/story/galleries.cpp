/*
 * Writes the galleries' tables as comma-separated text: pictures, replays and animations in a file
 * for each of five tabs, and the music in one. MakeGalleryTables runs the three builders, which
 * share nothing but the DataSet they add to. Picture numbers are counted up while the rows are
 * written, replay numbers are places in replay::kAll, and track numbers come with the tracks. The
 * animation lists and the marker file are added under Edition::Animation.
 */
#include <array>

#include "sample/makers.h"
#include "sample/story/chapters.h"
#include "sample/story/replays.h"

namespace miravune::sample {
namespace {

// Has to match the enumerators of Tab, since the loops below cast their counter to it: 0 is Atula,
// 4 is Town.
constexpr int kTabCount = 5;

using Cell = std::vector<std::string_view>;

// The comma depends on whether the row is still empty, so the first field must not be empty.
// Nothing is quoted, so a field must not contain a comma either.
std::string Row(std::initializer_list<std::string_view> fields) {
    std::string row;
    for (const std::string_view field : fields) row.append(row.empty() ? "" : ",").append(field);
    return row + "\r\n";
}

// Tabs count from 0 in the code and from 1 in file names: tab 0 of cgview is cfg\cgview1.txt.
std::string TableFile(std::string_view stem, int tab) {
    return std::string(stem) + std::to_string(tab + 1) + ".txt";
}

// Saved unlocks go by a picture's number, which is its place here: new ones belong at the very end.
void AddPictureTables(DataSet& data) {
    using namespace event;
    using namespace scenery;
    // The cells hold views, so this string needs a name and must outlive the table below.
    const std::string lanterns = MovieEntry(movie::kLanterns);
    const std::array<std::vector<Cell>, kTabCount> tabs = {{
        {{kAtulaOnTheQuay}, {kAtulaByTheDarkLamp, kAtulaLightsTheLamp}, {movie::kBeam.still}},
        {{kKonradAtWork, kKonradLightsALantern}, {kKonradInTheStreet}},
        {{kSerelUnderTheStars, kSerelSeesAMeteor}, {kSerelsConstellation}, {movie::kMeteors.still}},
        {{kRuikaRowsByDay, kRuikaRowsAtDusk}, {kRuikaAmongTheLanterns}},
        {{kFerryDay},
         {kFerryDusk, kFerryNight},
         {kHarbourDay},
         {kHarbourDusk, kHarbourNight},
         {kHarbourCat, kHarbourCatAtNight},
         {kLighthouseDay},
         {kLighthouseDusk, kLighthouseNight},
         {kLampRoomDay, kLampRoomNight, kLampRoomLit},
         {kStreetDay, kStreetDusk},
         {kWorkshopDay},
         {kWorkshopNight},
         {kHillDusk, kHillNight},
         {kLighthouseLit},
         {kHarbourFestival},
         {kStreetFestival},
         {kFireworks},
         {kAllTogether},
         {lanterns}},
    }};

    // Runs on from tab to tab: Atula's four pictures are 0 to 3, and Konrad's begin at 4.
    int number = 0;
    for (int tab = 0; tab < kTabCount; ++tab) {
        std::string table = "// number, picture; #p and ## enclose a cell\r\n";
        for (const Cell& cell : tabs[tab]) {
            table += Row({"#p"});
            for (const std::string_view picture : cell) table += Row({std::to_string(number++), picture});
            table += Row({"##"});
        }
        data.AddText(TableFile("cfg\\cgview", tab), table);
    }
}

void AddReplayTables(DataSet& data) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        std::string replays = "// number, picture, label of the replay point\r\n";
        std::string animations = replays;
        for (int number = 0; number < std::ssize(replay::kAll); ++number) {
            const Replay& replay = replay::kAll[number];
            // The number stays the place in kAll, not the place in the tab, so Konrad's two rows
            // are 2 and 3.
            if (replay.tab != static_cast<Tab>(tab)) continue;
            const auto row = [&](std::string_view picture) {
                return Row({std::to_string(number), picture, std::to_string(replay.label)});
            };
            replays += row(replay.picture);
            // A replay with a movie is listed twice under the same number and label. A tab without
            // one, such as Konrad's, gets an animation table with nothing but its heading.
            if (replay.movie) animations += row(MovieEntry(*replay.movie));
        }
        data.AddText(TableFile("cfg\\playview", tab), replays);
        data.AddText(TableFile("pt\\animeview", tab), animations, Edition::Animation);
    }
}

void AddMusicTable(DataSet& data) {
    std::string table = "// number, file, label, ticker\r\n";
    for (const Track& track : kTracks)
        table += Row({std::to_string(track.number), track.file, track.LabelPicture(), track.TickerPicture()});
    data.AddText("cfg\\soundview.txt", table);
}

}  // namespace

void MakeGalleryTables(DataSet& data) {
    AddPictureTables(data);
    AddReplayTables(data);
    AddMusicTable(data);
    data.AddText("pt\\anm_full", "This file marks the animation edition.\r\n", Edition::Animation);
}

}  // namespace miravune::sample
