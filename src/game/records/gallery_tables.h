#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/records/id_name.h"

// The text tables that list what the galleries can show. Each row has a number, from which its unlock flag
// in the configuration store follows. A missing file gives no rows. Tabs count from 0.
namespace miravune {

constexpr int kGalleryTabCount = 5;

// The variations of one picture, which share a cell.
using CgGroup = std::vector<CIdName>;

struct CViewEntry {
    int number = 0;
    std::string thumbnail;
    int label = 0;  // of the flow's replay point
    // Files that weigh in the tab's percentage when both are named.
    std::array<std::string, 2> companions;
};

struct MusicRow {
    int number = 0;
    std::string file;
    std::string labelPicture;
    std::string tickerPicture;
};

std::vector<CgGroup> ReadCgTable(int tab);
std::vector<CViewEntry> ReadReplayTable(int tab);
std::vector<CViewEntry> ReadAnimationTable(int tab);
std::vector<MusicRow> ReadMusicTable();

}  // namespace miravune
