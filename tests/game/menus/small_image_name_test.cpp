/*
 * Checks which small picture stands for a picture or movie name. A plain name goes below obj\small
 * unless it is there already, and a movie becomes a numbered picture or, with stills, its still.
 */
#include "game/menus/common/small_image_name.h"

#include <gtest/gtest.h>

namespace miravune {
namespace {

TEST(SmallImageName, PicturesMoviesAndStills) {
    // In the movie rows the middle number is the file's own less one: k-004 gives mo_002_003_000.
    // Of movies joined by a plus sign the last counts, so sp-05 gives mo_005_004_000. Stills lose
    // their high folder.
    const struct {
        const char* name;
        bool stills;
        const char* small;
    } cases[] = {
        {R"(bg\quay.bmp)", false, R"(obj\small\bg\quay.bmp)"},
        {R"(high\quay.bmp)", true, R"(obj\small\high\quay.bmp)"},
        {R"(obj\small\a.bmp)", false, R"(obj\small\a.bmp)"},
        {"obj/small/a.bmp", false, "obj/small/a.bmp"},
        {R"(OBJ\SMALL\a.bmp)", false, R"(obj\small\OBJ\SMALL\a.bmp)"},
        {"movie@", false, R"(obj\small\movie@)"},
        {R"(movie@mov\K-004.avi@a.bmp@true)", false, R"(obj\small\movie\mo_002_003_000.bmp)"},
        {R"(movie@disc\mov\a-013.avi@a.bmp@true)", false, R"(obj\small\movie\mo_000_011_000.bmp)"},
        {R"(movie@mov\ha-003aa.avi)", false, R"(obj\small\movie\mo_001_002_001.bmp)"},
        {R"(movie@mov\k-001.avi+mov\sp-05.avi@a.bmp)", false, R"(obj\small\movie\mo_005_004_000.bmp)"},
        {R"(movie@mov\a-012.avi@mov\a-011.avi@true)", false, ""},
        {R"(movie@mov\k-004.avi@high\bg01@true)", true, R"(obj\small\bg01)"},
        {R"(movie@mov\k-004.avi@bg01)", true, R"(obj\small\bg01)"},
        {"movie@alone", true, R"(obj\small\alone)"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetSmallImageName(c.name, c.stills), c.small) << c.name;
}

}  // namespace
}  // namespace miravune
