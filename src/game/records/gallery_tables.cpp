/*
 * Reads text tables into rows of five string fields and converts these into typed entries. Replays
 * and animations share one row format, while the picture table has marker rows that bracket its
 * groups.
 */
#include "game/records/gallery_tables.h"

#include "platform/file/text_reader.h"
#include "platform/util/text_util.h"

namespace miravune {
namespace {

using Fields = std::array<std::string, 5>;

std::vector<Fields> ReadRows(const std::string& path) {
    std::vector<Fields> rows;
    CTextReader reader;
    if (!reader.Open(path)) return rows;
    for (Fields fields; reader.ReadLine(fields);) rows.push_back(fields);
    return rows;
}

// File names count from 1, so tab 2 of the replays is cfg\playview3.txt.
std::string TabFile(const std::string& stem, int tab) { return stem + IntToString(tab + 1) + ".txt"; }

std::vector<CViewEntry> ReadReplayRows(const std::string& path) {
    std::vector<CViewEntry> rows;
    for (const auto& [number, thumbnail, label, first, second] : ReadRows(path)) {
        rows.push_back({StringToInt(number), thumbnail, StringToInt(label), {first, second}});
    }
    return rows;
}

}  // namespace

// Collects the rows between a #p and the next ## into one group and ignores rows outside. The rows
// #p, 12, 13, ## give one group of two pictures; a #p followed directly by ## gives an empty
// group.
std::vector<CgGroup> ReadCgTable(int tab) {
    std::vector<CgGroup> groups;
    bool inGroup = false;
    for (const Fields& fields : ReadRows(TabFile("cfg\\cgview", tab))) {
        if (!inGroup) {
            inGroup = fields[0] == "#p";
            if (inGroup) groups.emplace_back();
        } else if (fields[0] == "##") {
            inGroup = false;
        } else {
            groups.back().push_back({StringToInt(fields[0]), fields[1]});
        }
    }
    return groups;
}

std::vector<CViewEntry> ReadReplayTable(int tab) { return ReadReplayRows(TabFile("cfg\\playview", tab)); }

std::vector<CViewEntry> ReadAnimationTable(int tab) { return ReadReplayRows(TabFile("pt\\animeview", tab)); }

std::vector<MusicRow> ReadMusicTable() {
    std::vector<MusicRow> rows;
    for (const Fields& fields : ReadRows("cfg\\soundview.txt")) {
        // The music table fills four of the five fields; the last is not used.
        rows.push_back({StringToInt(fields[0]), fields[1], fields[2], fields[3]});
    }
    return rows;
}

}  // namespace miravune
