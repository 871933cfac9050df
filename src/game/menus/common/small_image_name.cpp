/*
 * Maps the name of a picture or movie entry to the path of its small counterpart, by string work
 * alone. An ordinary name gets the small-image folder put in front. A movie entry leads either to
 * its still in that folder or to a file name built from the numbers in a table.
 */
#include "game/menus/common/small_image_name.h"

#include <cstdio>

#include "game/widgets/picture_names.h"
#include "platform/util/text_util.h"

namespace miravune {
namespace {

constexpr std::string_view kFolder = "obj\\small\\";
// Recognised in a name that comes in, while results that are put together here use the backslash
// form.
constexpr std::string_view kFolderWithSlashes = "obj/small/";

// Ties a movie to the three numbers in the name of its small picture, which are written in this
// order with three digits each.
struct MoviePicture {
    std::string_view stem;  // of mov\STEM.avi
    int family;
    int number;
    int variant;
};

// The numbers follow no rule that could be computed from the names. The first row that matches counts.
constexpr MoviePicture kMoviePictures[] = {
    {"k-003a", 2, 2, 0},  {"k-003b", 2, 2, 1},   {"k-004", 2, 3, 0},   {"k-005", 2, 4, 0},
    {"k-006", 2, 5, 0},   {"k-007", 2, 6, 0},    {"k-008", 2, 7, 0},   {"k-009", 2, 8, 0},
    {"l-001a", 3, 0, 0},  {"l-001b", 3, 0, 1},   {"l-001c", 3, 0, 2},  {"l-002", 3, 1, 0},
    {"l-003", 3, 2, 0},   {"l-004", 3, 3, 0},    {"l-005", 3, 4, 0},   {"l-006", 3, 5, 0},
    {"l-007a", 3, 6, 0},  {"l-007b", 3, 6, 1},   {"l-007c", 3, 6, 2},  {"l-007d", 3, 6, 3},
    {"l-008", 3, 7, 0},   {"l-009", 3, 8, 0},    {"l-010", 3, 9, 0},   {"l-011", 3, 10, 0},
    {"s-001", 4, 0, 0},   {"s-002a", 4, 1, 0},   {"s-002b", 4, 1, 1},  {"s-002c", 4, 1, 2},
    {"s-003a", 4, 2, 0},  {"s-003b", 4, 2, 1},   {"s-003c", 4, 2, 2},  {"s-004", 4, 3, 0},
    {"s-005", 4, 4, 0},   {"s-006", 4, 5, 0},    {"sp-01", 5, 0, 0},   {"sp-02", 5, 1, 0},
    {"sp-03", 5, 2, 0},   {"sp-04", 5, 3, 0},    {"sp-05", 5, 4, 0},   {"a-001a", 0, 0, 0},
    {"a-001b", 0, 0, 1},  {"a-001c", 0, 0, 2},   {"a-002", 0, 1, 0},   {"a-003", 0, 2, 0},
    {"a-003a", 0, 2, 1},  {"a-003b", 0, 2, 2},   {"a-004", 0, 3, 0},   {"a-005", 0, 4, 0},
    {"a-006", 0, 5, 0},   {"a-007", 0, 6, 0},    {"a-008", 0, 7, 0},   {"a-009", 0, 8, 0},
    {"a-009a", 0, 8, 1},  {"a-009b", 0, 8, 2},   {"a-010", 0, 9, 0},   {"a-011", 0, 10, 0},
    {"a-013", 0, 11, 0},  {"a-014", 0, 12, 0},   {"a-015", 0, 13, 0},  {"a-016", 0, 14, 0},
    {"a-017", 0, 15, 0},  {"a-018", 0, 16, 0},   {"ha-001", 1, 0, 0},  {"ha-002", 1, 1, 0},
    {"ha-003a", 1, 2, 0}, {"ha-003aa", 1, 2, 1}, {"ha-003b", 1, 2, 2}, {"ha-004", 1, 3, 0},
    {"ha-004b", 1, 3, 1}, {"ha-005", 1, 4, 0},   {"ha-006", 1, 5, 0},  {"ha-007", 1, 6, 0},
    {"ha-008", 1, 7, 0},  {"ha-009", 1, 8, 0},   {"ha-009a", 1, 8, 1}, {"ha-009b", 1, 8, 2},
    {"ha-010", 1, 9, 0},  {"ha-011", 1, 10, 0},  {"ha-012", 1, 11, 0}, {"k-001", 2, 0, 0},
    {"k-002", 2, 1, 0},
};

// Takes the first row whose file occurs anywhere in the lowered name, and returns an empty string
// if there is none. For example, mov\k-003b.avi gives obj\small\movie\mo_002_002_001.bmp.
std::string GetMoviePictureName(std::string_view movie) {
    const std::string lowered = ToLowerPath(movie);
    for (const MoviePicture& row : kMoviePictures) {
        // The folder and the extension around the stem force a match of the whole name. With the
        // stem alone, ha-002 would stop at the earlier row a-002.
        if (lowered.find("mov\\" + std::string(row.stem) + ".avi") == std::string::npos) continue;
        char file[48];
        // The table's numbers have at most three digits, so the text is 24 characters and the
        // terminator, well within the buffer.
        std::snprintf(file, sizeof file, "movie\\mo_%03d_%03d_%03d.bmp", row.family, row.number, row.variant);
        return std::string(kFolder) + file;
    }
    return {};
}

}  // namespace

std::string GetSmallImageName(std::string_view name, bool stillsForMovies) {
    if (const auto request = MovieRequest::Parse(name)) {
        if (!stillsForMovies) return GetMoviePictureName(request->movie);
        // An entry of a single field is its own still.
        const bool hasStill = name.find('@') != name.rfind('@');
        // With a single '@', find and rfind give the same position and the movie field is used; a
        // second '@' makes them differ, and the still field is used.
        return std::string(kFolder) + WithoutHighFolder(hasStill ? request->still : request->movie);
    }
    // A name that is already in the folder is returned unchanged, or it would get the folder
    // twice.
    if (name.starts_with(kFolder) || name.starts_with(kFolderWithSlashes)) return std::string(name);
    return std::string(kFolder).append(name);
}

}  // namespace miravune
