/*
 * Checks conversions between UTF-8 and the Japanese code page, where the second byte of a
 * character can equal a backslash.
 */
#include "host/code_page.h"

#include <gtest/gtest.h>

namespace miravune::host {
namespace {

TEST(CodePage, KeepsBackslashesApartFromSecondBytes) {
    EXPECT_EQ(ToCodePage("bg\\表.bmp"), "bg\\\x95\\.bmp");
    EXPECT_EQ(ToUtf8("bg\\\x95\\.bmp"), "bg\\表.bmp");
    EXPECT_EQ(ToCodePoints("\\\x82\xA0\xB1"), U"\\あｱ");
}

TEST(CodePage, SurvivesWhatItCannotConvert) {
    EXPECT_EQ(ToCodePage("aé😀あ\xE3"), "a\x82\xA0");
    // An unknown pair and a lone lead byte each become one replacement character.
    EXPECT_EQ(ToUtf8("a\x85\x40z\x82"), "a\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace miravune::host
